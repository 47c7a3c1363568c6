#include "engine/content/BundleValidator.h"

#include <QtEndian>

#include <deque>
#include <vector>

namespace engine {

namespace {

// A node's flags: how its file is packed, or that it is a folder.
constexpr quint16 ZlibFlag = 0x01;
constexpr quint16 FolderFlag = 0x02;
constexpr quint16 ZstdFlag = 0x04;
constexpr quint32 ZstdMagic = 0xFD2FB528;

// The layout, from the header on: "qres", version, then the offsets of the tree, the data and the names,
// and from version 3 the compressions used. A node is its name's offset and its flags, then for a folder
// its child count and first child's index, for a file its territory, language and data offset; from
// version 2 a time stamp follows. A name is its length in UTF-16 units, a hash and the big-endian units;
// a data block is its length and the bytes. A zlib block starts with its unpacked size, a zstd block is a
// frame whose header may hold it.
class Check {
public:
    explicit Check(QByteArrayView bytes) : m_bytes(bytes) {}

    QString run() {
        if (QString error = header(); !error.isEmpty())
            return error;
        const qint64 nodes = (m_bytes.size() - m_tree) / m_nodeSize;
        if (!(u16(node(0) + 4) & FolderFlag))
            return QStringLiteral("the root is not a folder");
        std::vector<bool> seen(std::size_t(nodes), false);
        seen[0] = true;
        std::deque<qint64> folders{0};
        while (!folders.empty()) {
            const qint64 folder = folders.front();
            folders.pop_front();
            const qint64 count = u32(node(folder) + 6);
            const qint64 first = u32(node(folder) + 10);
            if (count == 0)
                continue;
            if (first < 1 || first > nodes - count)
                return QStringLiteral("the children of node %1 lie outside the tree").arg(folder);
            if (folder == 0 && count != 1)
                return QStringLiteral("the bundle holds more than the content folder");
            for (qint64 child = first; child < first + count; ++child) {
                if (seen[std::size_t(child)])
                    return QStringLiteral("node %1 is in more than one folder").arg(child);
                seen[std::size_t(child)] = true;
                QString name;
                if (QString error = readName(child, &name); !error.isEmpty())
                    return error;
                const quint16 flags = u16(node(child) + 4);
                if (flags & ~(ZlibFlag | FolderFlag | ZstdFlag))
                    return QStringLiteral("%1 has unknown flags %2").arg(name).arg(flags);
                if (folder == 0 && (name != QLatin1String("content") || !(flags & FolderFlag)))
                    return QStringLiteral("the bundle holds %1 outside the content folder").arg(name);
                if (flags & FolderFlag) {
                    if (flags & (ZlibFlag | ZstdFlag))
                        return QStringLiteral("folder %1 is marked compressed").arg(name);
                    folders.push_back(child);
                } else if (QString error = fileData(child, name, flags); !error.isEmpty()) {
                    return error;
                }
            }
        }
        return {};
    }

private:
    QString header() {
        if (m_bytes.size() < 20 || m_bytes.first(4) != QByteArrayView("qres"))
            return QStringLiteral("not a resource file");
        const quint32 version = u32(4);
        if (version < 1 || version > 3)
            return QStringLiteral("unknown resource format version %1").arg(version);
        m_tree = u32(8);
        m_data = u32(12);
        m_names = u32(16);
        m_nodeSize = version == 1 ? 14 : 22;
        if (version == 3) {
            if (m_bytes.size() < 24)
                return QStringLiteral("the header is cut short");
            if (u32(20) & ~quint32(ZlibFlag | ZstdFlag))
                return QStringLiteral("unknown compression flags %1").arg(u32(20));
        }
        if (!within(m_tree, m_nodeSize))
            return QStringLiteral("the tree lies outside the file");
        return {};
    }

    QString readName(qint64 index, QString* name) const {
        const qint64 at = m_names + u32(node(index));
        if (!within(at, 6))
            return QStringLiteral("the name of node %1 lies outside the file").arg(index);
        const qint64 length = u16(at);
        if (length == 0 || !within(at + 6, 2 * length))
            return QStringLiteral("the name of node %1 is empty or lies outside the file").arg(index);
        name->resize(length);
        for (qint64 i = 0; i < length; ++i)
            (*name)[i] = QChar(u16(at + 6 + 2 * i));
        if (name->contains(u'/'))
            return QStringLiteral("the name of node %1 holds a \"/\"").arg(index);
        return {};
    }

    QString fileData(qint64 index, const QString& name, quint16 flags) const {
        if ((flags & ZlibFlag) && (flags & ZstdFlag))
            return QStringLiteral("%1 is marked with two compressions").arg(name);
        const qint64 at = m_data + u32(node(index) + 10);
        if (!within(at, 4) || !within(at + 4, u32(at)))
            return QStringLiteral("the data of %1 lies outside the file").arg(name);
        const QByteArrayView block = m_bytes.sliced(at + 4, u32(at));
        qint64 unpacked = block.size();
        if (flags & ZlibFlag)
            unpacked = block.size() < 4 ? -1 : qFromBigEndian<quint32>(block.data());
        else if (flags & ZstdFlag)
            unpacked = zstdContentSize(block);
        if (unpacked < 0)
            return QStringLiteral("%1 does not say its unpacked size").arg(name);
        if (unpacked > BundleValidator::MaxFileBytes)
            return QStringLiteral("%1 claims %2 bytes unpacked").arg(name).arg(unpacked);
        return {};
    }

    // The unpacked size a zstd frame's header gives; -1 when it gives none or the block is no frame.
    static qint64 zstdContentSize(QByteArrayView frame) {
        if (frame.size() < 5 || qFromLittleEndian<quint32>(frame.data()) != ZstdMagic)
            return -1;
        const quint8 descriptor = quint8(frame[4]);
        const bool singleSegment = descriptor & 0x20;
        const int sizeFlag = descriptor >> 6;
        const int sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : 1 << sizeFlag;
        const int dictionaryBytes[] = {0, 1, 2, 4};
        const qint64 at = 5 + (singleSegment ? 0 : 1) + dictionaryBytes[descriptor & 0x03];
        if ((descriptor & 0x08) || sizeBytes == 0 || frame.size() < at + sizeBytes)
            return -1;
        quint64 size = 0;
        for (int i = 0; i < sizeBytes; ++i)
            size |= quint64(quint8(frame[at + i])) << (8 * i);
        if (sizeBytes == 2)
            size += 256;
        return size > quint64(BundleValidator::MaxFileBytes) ? BundleValidator::MaxFileBytes + 1
                                                             : qint64(size);
    }

    bool within(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= m_bytes.size() - length;
    }
    qint64 node(qint64 index) const { return m_tree + index * m_nodeSize; }
    quint16 u16(qint64 at) const { return qFromBigEndian<quint16>(m_bytes.data() + at); }
    quint32 u32(qint64 at) const { return qFromBigEndian<quint32>(m_bytes.data() + at); }

    QByteArrayView m_bytes;
    qint64 m_tree{0};
    qint64 m_data{0};
    qint64 m_names{0};
    qint64 m_nodeSize{22};
};

} // namespace

QString BundleValidator::validate(QByteArrayView bytes) {
    return Check(bytes).run();
}

} // namespace engine
