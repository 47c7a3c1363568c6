// The bundle check: whatever it accepts, the resource system registers and reads whole, every file of it,
// without stepping outside the bytes. The copy it reads ends where a page the process may not touch
// begins, so a read past the end faults even inside the uninstrumented Qt library.
#include "engine/content/BundleValidator.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString refusal = engine::BundleValidator::validate(QByteArrayView(data, qsizetype(size)));
    if (!refusal.isEmpty())
        return 0;
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    const size_t span = (size + page - 1) / page * page;
    void* mapped = ::mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        std::abort();
    auto* base = static_cast<uchar*>(mapped);
    if (::mprotect(base + span, page, PROT_NONE) != 0)
        std::abort();
    uchar* copy = base + span - size;
    std::memcpy(copy, data, size);
    if (QResource::registerResource(copy)) {
        QDirIterator files(QStringLiteral(":/content"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                (void)file.readAll();
        }
        QResource::unregisterResource(copy);
    }
    ::munmap(mapped, span + page);
    return 0;
}
