#include "engine/platform/ImageChooser.h"

#include "engine/Log.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <QDir>

namespace engine {

namespace {

const QStringList PictureTypes{"png", "jpg", "jpeg", "webp", "bmp", "gif"};

constexpr float RowHeight = 48.0f;
constexpr float PanelWidth = 720.0f;

GameObject* rectChild(GameObject* parent, const QString& name, QVector2D position, QVector2D size) {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(position);
    object->rectTransform()->setSizeDelta(size);
    return object;
}

Text* caption(GameObject* object, const QString& text, TextAnchor alignment) {
    GameObject* holder = GameObject::create(QStringLiteral("Text"), object, GameObject::TransformKind::Rect);
    RectTransform* rect = holder->rectTransform();
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setSizeDelta({-16.0f, 0.0f});
    auto* label = holder->addComponent<Text>();
    label->setText(text);
    label->setFontSize(20);
    label->setAlignment(alignment);
    label->setColor(Qt::white);
    label->setWrap(false);
    label->setFitToBox(true);
    label->setRaycastTarget(false);
    return label;
}

template <class Handler>
Button* rowButton(GameObject* parent, const QString& name, const QString& text, QVector2D position,
                  QVector2D size, Handler handler) {
    GameObject* object = rectChild(parent, name, position, size);
    object->addComponent<Image>()->setColor(QColor(0x2B, 0x4C, 0x7E));
    auto* button = object->addComponent<Button>();
    button->onClick.addListener(std::move(handler));
    caption(object, text, TextAnchor::MiddleLeft);
    return button;
}

} // namespace

bool ImageChooser::isPicture(const QFileInfo& file) {
    return file.isFile() && PictureTypes.contains(file.suffix().toLower()) && file.size() <= maxBytes;
}

ImageChooser* ImageChooser::open(const QString& folder, Platform::PickHandler handler) {
    GameObject* root =
        GameObject::create(QStringLiteral("ImageChooser"), nullptr, GameObject::TransformKind::Rect);
    // Over every screen of the app.
    root->addComponent<Canvas>()->setSortingOrder(1000);
    GameObject* dim = rectChild(root, QStringLiteral("Dim"), {}, {});
    dim->rectTransform()->setAnchorMin({0.0f, 0.0f});
    dim->rectTransform()->setAnchorMax({1.0f, 1.0f});
    dim->addComponent<Image>()->setColor(QColor(0, 0, 0, 180));
    auto* chooser = root->addComponent<ImageChooser>();
    chooser->m_handler = std::move(handler);
    chooser->showFolder(folder);
    return chooser;
}

void ImageChooser::showFolder(const QString& folder) {
    const QDir dir(folder);
    m_folder = dir.absolutePath();
    m_entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (isPicture(file))
            m_entries.push_back(file);
    m_page = 0;
    showPage();
}

void ImageChooser::showPage() {
    if (GameObject* old = gameObject()->find(QStringLiteral("Panel"))) {
        // Gone from view and from name look-ups at once; destroyed at the end of the frame.
        old->setName(QStringLiteral("ClosedPanel"));
        old->setActive(false);
        Object::destroy(old);
    }
    const float height = RowHeight * float(pageSize + 3) + 40.0f;
    GameObject* panel = rectChild(gameObject(), QStringLiteral("Panel"), {}, {PanelWidth, height});
    panel->addComponent<Image>()->setColor(QColor(0x1F, 0x3A, 0x60));
    const float rowWidth = PanelWidth - 40.0f;
    float y = height / 2.0f - 20.0f - RowHeight / 2.0f;
    caption(rectChild(panel, QStringLiteral("Folder"), {0.0f, y}, {rowWidth, RowHeight}), m_folder,
            TextAnchor::MiddleLeft);
    const Ref<ImageChooser> self(this);
    y -= RowHeight;
    rowButton(panel, QStringLiteral("Up"), QStringLiteral(".."), {0.0f, y}, {rowWidth, RowHeight - 6.0f},
              [self] {
                  if (self)
                      self->showFolder(QFileInfo(self->m_folder).dir().absolutePath());
              });
    const int first = m_page * pageSize;
    for (int i = first; i < std::min<int>(first + pageSize, int(m_entries.size())); ++i) {
        y -= RowHeight;
        const QFileInfo entry = m_entries[i];
        rowButton(panel, QStringLiteral("Entry%1").arg(i - first),
                  entry.isDir() ? entry.fileName() + u'/' : entry.fileName(), {0.0f, y},
                  {rowWidth, RowHeight - 6.0f}, [self, entry] {
                      if (self)
                          self->choose(entry);
                  });
    }
    const float bottom = -height / 2.0f + 20.0f + RowHeight / 2.0f;
    const QVector2D half{rowWidth / 2.0f - 8.0f, RowHeight - 6.0f};
    if (int(m_entries.size()) > pageSize)
        rowButton(panel, QStringLiteral("More"), QStringLiteral("More"), {-rowWidth / 4.0f, bottom}, half,
                  [self] {
                      if (self)
                          self->nextPage();
                  });
    rowButton(panel, QStringLiteral("Cancel"), QStringLiteral("Cancel"), {rowWidth / 4.0f, bottom}, half,
              [self] {
                  if (self)
                      self->cancel();
              });
}

void ImageChooser::nextPage() {
    const int pages = std::max(1, int((m_entries.size() + pageSize - 1) / pageSize));
    m_page = (m_page + 1) % pages;
    showPage();
}

void ImageChooser::choose(const QFileInfo& entry) {
    if (entry.isDir()) {
        showFolder(entry.absoluteFilePath());
        return;
    }
    answer(isPicture(entry) ? std::optional<QString>(entry.absoluteFilePath()) : std::nullopt);
}

void ImageChooser::cancel() {
    answer(std::nullopt);
}

void ImageChooser::answer(std::optional<QString> filePath) {
    Platform::PickHandler handler = std::move(m_handler);
    m_handler = nullptr;
    Object::destroy(gameObject());
    if (handler)
        handler(std::move(filePath));
}

void ImageChooser::onDestroy() {
    // Closed some other way (a scene load): the pick was not made.
    if (Platform::PickHandler handler = std::move(m_handler))
        handler(std::nullopt);
}

void ImageChooser::declareFields(FieldList& fields) {
    fields.value("folder", m_folder);
}

} // namespace engine
