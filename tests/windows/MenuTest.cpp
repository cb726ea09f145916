/*
 * Checks how a skinned menu sizes itself, paints its items and copes with being destroyed while
 * open. Tests open it with popup, which does not block, take a snapshot and measure where a colour
 * appears inside one item. The skin uses strong, distinct colours, so a colour tells which part
 * was painted: red and blue for text, cyan for the hover line, magenta for the separator, green
 * and black for check mark and arrow. Installing another skin later must not undo values set from
 * code.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomMenu.h>

#include <QPainter>
#include <QPointer>
#include <QStyleOption>

using namespace RUXCustom;

namespace {

const QColor kFrame("#f0f0f0");
const QColor kHover("#ffffc0");

// Cut to the item, so coordinates in the tests count from the item's own top left corner, not the
// menu's.
QImage itemImage(QMenu *menu, QAction *action)
{
    return snapshot(menu).copy(menu->actionGeometry(action));
}

} // namespace

class MenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The plain item colour #123456 is not expected on an idle item, which shows the frame
        // colour instead.
        TestSkin::use(
            TestSkin::style("RUXCustomMenu", {{"ObjectParameter", "2"},
                                              {"BackgroundColor", kFrame.name()},
                                              {"BackgroundColor:item", "#123456"},
                                              {"BackgroundColor:item:Hover", kHover.name()},
                                              {"FontSize:item", "20"},
                                              {"FontColor:item", "#ff0000"},
                                              {"FontColor:item:Disabled", "#0000ff"},
                                              {"HoverLineColor", "#00ffff"},
                                              {"SeparatorColor", "#ff00ff"},
                                              {"CheckImage", TestSkin::image({5, 5}, Qt::green)},
                                              {"ArrowImage", TestSkin::image({5, 5}, Qt::black)}}));
    }

    void opensAtItsFinalSize()
    {
        RUXCustomMenu menu;
        QAction *item = menu.addAction("Rename");
        QAction *separator = menu.addSeparator();
        menu.addAction("Cut");
        menu.popup({10, 10});
        // Taken before the first painting, which must not change the size. The skin's font
        // therefore has to be in place when the menu lays itself out.
        const QSize opened = menu.size();
        snapshot(&menu);

        QCOMPARE(menu.size(), opened);
        QCOMPARE(menu.font().pixelSize(), 20);
        // "Rename" is the widest text and sets the width of the whole column, including the
        // separator.
        const int textWidth =
            menu.fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, "Rename").width();
        const int panel = menu.style()->pixelMetric(QStyle::PM_MenuPanelWidth);
        QCOMPARE(menu.actionGeometry(item), QRect(panel + 3, panel + 6, textWidth + 65, 30));
        QCOMPARE(menu.actionGeometry(separator).height(), 2 + 12);
        QCOMPARE(boundsOf(itemImage(&menu, separator), Qt::magenta),
                 QRect(2, 6, textWidth + 65 - 5, 1));
    }

    void fillsOnlyTheHoveredItemEvenIfDisabled()
    {
        RUXCustomMenu menu;
        QAction *plain = menu.addAction("Copy");
        QAction *disabled = menu.addAction("Paste");
        disabled->setEnabled(false);
        menu.popup({10, 10});
        // Two steps down, as the keyboard also stops at the disabled item.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(menu.activeAction(), disabled);

        const QImage hovered = itemImage(&menu, disabled);
        // The fill leaves out the last column but reaches the bottom row: the line there starts at
        // x 1, so the hover colour still shows at x 0.
        QCOMPARE(boundsOf(hovered, kHover), hovered.rect().adjusted(0, 0, -1, 0));
        QCOMPARE(boundsOf(hovered, Qt::cyan), QRect(1, 29, hovered.width() - 2, 1));
        QVERIFY(inkBoundsOf(hovered, Qt::blue).isValid());
        // The neighbour that was passed on the way must be back to its normal look.
        QCOMPARE(itemImage(&menu, plain).pixelColor(1, 1), kFrame);
        QVERIFY(inkBoundsOf(itemImage(&menu, plain), Qt::red).isValid());
    }

    void placesIconsMarksAndShortcuts_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void placesIconsMarksAndShortcuts()
    {
        QFETCH(bool, mirrored);
        RUXCustomMenu menu;
        menu.setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        QAction *checked = menu.addAction("Wrap");
        QAction *withIcon = menu.addAction(QIcon(TestSkin::image({16, 16}, Qt::yellow)), "Grid");
        // Text after a tab goes into the shortcut column. As the label before it is empty, any red
        // found must belong to the shortcut.
        QAction *shortcut = menu.addAction("\tHH");
        QAction *subMenu = menu.addMenu(new RUXCustomMenu("More", &menu));
        for (QAction *action : {checked, withIcon}) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        menu.popup({10, 10});
        const auto image = [&](QAction *action) {
            // Flips a right-to-left menu back, so one set of expected positions serves both
            // directions.
            return itemImage(&menu, action).mirrored(mirrored, false);
        };

        const int width = image(checked).width();
        // Check mark and submenu arrow share one place, which starts 16 pixels before the item's
        // end.
        const QRect mark(width - 16, 13, 5, 5);
        QCOMPARE(boundsOf(image(checked), Qt::green), mark);
        QCOMPARE(boundsOf(image(subMenu), Qt::black), mark);
        // An icon of 16 in a row of 30 is centred at (30 - 16) / 2 = 7. It takes the place of the
        // check mark, so the checked item shows no green.
        QCOMPARE(boundsOf(image(withIcon), Qt::yellow), QRect(2, 7, 16, 16));
        QVERIFY(boundsOf(image(withIcon), Qt::green).isNull());
        // The shortcut ends 15 pixels before the right edge, so its ink may not begin further left
        // than this.
        const int shortcutLeft = width - 15 - menu.fontMetrics().horizontalAdvance("HH");
        QVERIFY(inkBoundsOf(image(shortcut), Qt::red).left() >= shortcutLeft);
    }

    void valuesFromCodeOutliveTheSkin()
    {
        RUXCustomMenu menu;
        QAction *first = menu.addAction("One");
        QAction *second = menu.addAction("Two");
        // Expected as full green below, so the alpha of 10 has no effect on the result.
        menu.cSetItemBackgroundColor(QColor(0, 255, 0, 10), Hover);
        // A single pixel as image, yet the item is yellow at (1, 1) as well, so the image covers
        // more than its own size.
        menu.cSetItemBackgroundImage(TestSkin::image({1, 1}, Qt::yellow), Disabled);
        // Set without a state, so it must also apply to the hovered item.
        menu.cSetItemFontColor(Qt::blue);
        second->setEnabled(false);
        TestSkin::use({}); // nor does a missing font size cause a warning
        menu.popup({10, 10});
        menu.setActiveAction(first);

        QCOMPARE(itemImage(&menu, first).pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(itemImage(&menu, second).pixelColor(1, 1), QColor(Qt::yellow));
        QVERIFY(inkBoundsOf(itemImage(&menu, first), Qt::blue).isValid());
    }

    void aSubclassOrAStyleSheetTakesOverThePainting()
    {
        struct Menu : RUXCustomMenu
        {
            void drawActionItem(QStyleOptionMenuItem *, QPainter *painter) override
            {
                // Fills the whole menu, but just the item turns green: the painter handed over is
                // clipped to the item.
                painter->fillRect(rect(), Qt::green);
            }
        } menu;
        QAction *item = menu.addAction("One");
        menu.popup({10, 10});
        QCOMPARE(boundsOf(snapshot(&menu), Qt::green), menu.actionGeometry(item));

        // From here on the style sheet paints the items, and the override must no longer be
        // called.
        menu.setStyleSheet("QMenu { background: #ffff00 }");
        QVERIFY(boundsOf(snapshot(&menu), Qt::green).isNull());
    }

    void diesWithItsParentWhileOpen()
    {
        auto *parent = new QWidget;
        auto *menu = new RUXCustomMenu(parent);
        // Fetched before the style sheet is set, because Qt then puts a style of its own in front.
        // The menu's style must be freed with the menu, even with that wrapper around it.
        const QPointer<QStyle> style = menu->style();
        menu->setStyleSheet("QMenu { color: red }");
        QMenu *subMenu = menu->addMenu("More");
        subMenu->addAction("One");
        when([&] { return menu->isVisible(); },
             [&] {
                 // Menu and submenu are both open when the parent deletes them. exec must come
                 // back with no action and without using the dead menu.
                 subMenu->popup({50, 50});
                 delete parent;
             });
        QCOMPARE(menu->exec({10, 10}), nullptr);
        QVERIFY(!style);
    }
};

ZINTRA_TEST_MAIN(MenuTest)
#include "MenuTest.moc"
