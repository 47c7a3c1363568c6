#pragma once

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/LinesController.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotLineRenderer.h"
#include "slotkit/SlotMachineBuilder.h"
#include "slotkit/SlotPlayer.h"
#include "slotkit/SlotSymbol.h"
#include "slotkit/WinController.h"
#include "support/FrameStep.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A kit machine on a 1280 x 720 canvas: reels of three rows with their strips, the controller, controls,
// win and lines controllers and the purse, over a stored wallet. Symbol i is a disc of its own colour.
// Boards are written top row first, one digit per reel: {"111", "222", "333"}.
class MachineFixture {
public:
    static constexpr int Rows = 3;
    static constexpr int Icons = 50;
    static constexpr int TileCount = 30;

    explicit MachineFixture(const QString& wallet = QStringLiteral("1250.50")) : m_random(7) {
        engine::RandomSource::setShared(&m_random);
        engine::PreferenceStore::open(m_folder.filePath("prefs.ini"));
        engine::PreferenceStore::deleteAll();
        engine::PreferenceStore::setString(QStringLiteral("wallet"), wallet);
        m_engine = std::make_unique<engine::Engine>();
        engine::Screen::setSize(QSize(1280, 720));
        canvas = engine::GameObject::create(QStringLiteral("Canvas"), nullptr,
                                            engine::GameObject::TransformKind::Rect);
        canvas->addComponent<engine::Canvas>();
        root = engine::GameObject::create(QStringLiteral("Machine"), canvas,
                                          engine::GameObject::TransformKind::Rect);
        root->setActive(false);
        board = engine::GameObject::create(QStringLiteral("Board"), root,
                                           engine::GameObject::TransformKind::Rect);
        board->rectTransform()->setSizeDelta(QVector2D(900, 420));
        board->addComponent<engine::Image>()->setColor(QColor(30, 20, 60));
        board->addComponent<engine::RectMask2D>();
        player = root->addComponent<slotkit::SlotPlayer>();
        slot = root->addComponent<slotkit::SlotController>();
        controls = root->addComponent<slotkit::SlotControls>();
        wins = root->addComponent<slotkit::WinController>();
        // The reels go on their own layer, before the lines: the lines draw over them.
        reelLayer = engine::GameObject::create(QStringLiteral("Reels"), board,
                                               engine::GameObject::TransformKind::Rect);
        engine::GameObject* linesObject = engine::GameObject::create(QStringLiteral("Lines"), board,
                                                                     engine::GameObject::TransformKind::Rect);
        linesObject->rectTransform()->setSizeDelta(QVector2D(900, 420));
        lines = linesObject->addComponent<slotkit::LinesController>();
        engine::GameObject* renderer = engine::GameObject::create(QStringLiteral("Stroke"), root,
                                                                  engine::GameObject::TransformKind::Rect);
        lines->slotLineRendererPrefab = renderer->addComponent<slotkit::SolidLineRenderer>();
        renderer->setActive(false);
        slot->controls = controls;
        slot->winController = wins;
        controls->slot = slot;
        controls->linesController = lines;
        controls->defLineBet = 1;
        lines->slot = slot;
        lines->controls = controls;
        wins->linesController = lines;
        for (int id = 0; id < Icons; ++id) {
            slotkit::SlotIcon icon;
            icon.name = QString::number(id);
            icon.iconSprite = engine::ProceduralArt::circle(100, QColor::fromHsv((id * 47) % 360, 200, 230));
            slot->slotIcons.push_back(icon);
        }
    }
    ~MachineFixture() {
        m_engine.reset();
        engine::RandomSource::setShared(nullptr);
    }

    // Reels whose strips are given; their window shows strip positions 0, 1, 2 from the bottom after start.
    void reels(const std::vector<std::vector<int>>& strips) {
        built = slotkit::SlotMachineBuilder::reels(reelLayer, int(strips.size()), Rows, 170, QSizeF(150, 120),
                                                   10, TileCount);
        for (std::size_t k = 0; k < strips.size(); ++k) {
            built.reels[k]->symbOrder = strips[k];
            slot->slotGroupsBeh.emplace_back(built.reels[k]);
        }
        slot->tilePrefab = slotkit::SlotMachineBuilder::tileTemplate(root, QSizeF(150, 120));
    }

    // Reels showing board (top row first), each strip then going on with padding symbols.
    void reelsShowing(const QStringList& rows, int padding = 9) {
        std::vector<std::vector<int>> strips(rows.front().size());
        for (std::size_t k = 0; k < strips.size(); ++k) {
            for (int r = Rows - 1; r >= 0; --r)
                strips[k].push_back(rows[r][int(k)].digitValue());
            for (int i = 0; i < padding; ++i)
                strips[k].push_back(40 + i % 5);
        }
        reels(strips);
    }

    // Writes board onto strip positions 0 .. 2 of every reel (what the next stop shows).
    void writeBoard(const QStringList& rows) {
        for (std::size_t k = 0; k < built.reels.size(); ++k)
            for (int r = 0; r < Rows; ++r)
                built.reels[k]->symbOrder[Rows - 1 - r] = rows[r][int(k)].digitValue();
    }

    // A pay line through the given row (0 the top) of each reel.
    slotkit::LineBehavior* line(int number, const std::vector<int>& rowsFromTop) {
        std::vector<slotkit::RayCaster*> markers;
        for (std::size_t k = 0; k < rowsFromTop.size(); ++k)
            markers.push_back(built.markers[k][Rows - 1 - rowsFromTop[k]]);
        return slotkit::SlotMachineBuilder::line(lines->gameObject(), number, markers, QColor(255, 214, 64));
    }

    // Wakes the machine and lets the controls' set-up frame pass.
    void start() {
        root->setActive(true);
        step(2);
    }

    // What the window shows, top row first, as digits of the symbol ids modulo 10 ("?" for no tile).
    QStringList window() const {
        QStringList rows;
        for (int r = Rows - 1; r >= 0; --r) {
            QString row;
            for (slotkit::SlotGroupBehavior* reel : built.reels) {
                slotkit::SlotSymbol* symbol = reel->rayCasters[r]->GetSymbol();
                row += symbol ? QString::number(symbol->IconID % 10) : QStringLiteral("?");
            }
            rows << row;
        }
        return rows;
    }

    // The ids under the markers of one reel, bottom row first.
    std::vector<int> column(int reel) const {
        std::vector<int> ids;
        for (const engine::Ref<slotkit::RayCaster>& marker : built.reels[reel]->rayCasters) {
            slotkit::SlotSymbol* symbol = marker->GetSymbol();
            ids.push_back(symbol ? symbol->IconID : -1);
        }
        return ids;
    }

    bool anyReelTurning() const {
        for (slotkit::SlotGroupBehavior* reel : built.reels)
            if (reel->rotating())
                return true;
        return false;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* reelLayer = nullptr;
    slotkit::SlotPlayer* player = nullptr;
    slotkit::SlotController* slot = nullptr;
    slotkit::SlotControls* controls = nullptr;
    slotkit::WinController* wins = nullptr;
    slotkit::LinesController* lines = nullptr;
    slotkit::SlotMachineBuilder::Reels built;

private:
    QTemporaryDir m_folder;
    engine::SeededRandom m_random;
    std::unique_ptr<engine::Engine> m_engine;
};
