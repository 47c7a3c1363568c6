#include "app/StartScene.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ProceduralArt.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

void buildStartScene() {
    GameObject* canvas = GameObject::create("Canvas", nullptr, GameObject::TransformKind::Rect);
    canvas->addComponent<Canvas>();
    canvas->addComponent<Image>()->setColor(QColor(18, 40, 32));

    GameObject* title = GameObject::create("Title", canvas, GameObject::TransformKind::Rect);
    title->rectTransform()->setSizeDelta(QVector2D(900.0f, 120.0f));
    auto* text = title->addComponent<Text>();
    text->setText(QStringLiteral("Welcome"));
    text->setFontSize(64);
    text->setFontStyle(Text::FontStyle::Bold);
    text->setColor(QColor(240, 220, 150));
    text->setAlignment(TextAnchor::MiddleCenter);
}
