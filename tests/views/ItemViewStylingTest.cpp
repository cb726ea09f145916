/*
 * Checks what the item views and their headers share: they take their style sheets from the skin,
 * follow a change of language and, the headers aside, report hot keys while still acting on them.
 * Skin and language are global, so the tests change them through useSheets() and useLanguage()
 * while the widgets exist, then read sheets and fonts back. Hot keys arrive as custom events at
 * the registered main dialog, played here by HotKeyReceiver.
 */
#include "support/TestSupport.h"

#include <Zintra/Zintra.h>

using namespace RUXCustom;

namespace {

// Gives each tag an empty rule whose id names tag and mark, such as "#ListViewA {}", so a widget's
// sheet tells which skin it came from.
void useSheets(const QString &mark)
{
    TestSkin::Texts sheets;
    for (const QString tag : {"HeaderView", "ListView", "ScrollBar", "TableView", "TreeWidget"})
        sheets["Custom" + tag] = QString("#%1%2 {}").arg(tag, mark);
    TestSkin::use({}, {}, sheets);
}

void useLanguage(Language language)
{
    // The family is set before the switch, so that it is in place when the views react to the
    // change.
    setGlobalFontFamily(language, language == En_us ? "Latin" : "Han");
    setLanguage(language);
    sendLanguageChange();
}

class HotKeyReceiver : public QWidget
{
public:
    int received = 0;

protected:
    void customEvent(QEvent *event) override
    {
        received += event->type() == RUXHotKeyEvent::EventType;
    }
};

} // namespace

/// What the list, the table, the tree and the headers have in common.
class ItemViewStylingTest : public QObject
{
    Q_OBJECT

private slots:
    void takeTheirSheetsFromEachSkin()
    {
        useSheets("A");
        const RUXCustomStyleHeaderView header(Qt::Vertical);
        const RUXCustomListWidget list;
        const RUXCustomTableWidget table;
        const RUXCustomTreeWidget tree;
        // The widgets are created once, under A, so the second round shows that they replace their
        // sheets when the skin changes.
        for (const QString mark : {"A", "B"}) {
            if (mark == "B")
                useSheets(mark);
            QCOMPARE(header.styleSheet(), "#HeaderView" + mark + " {}");
            QCOMPARE(list.styleSheet(), "#ListView" + mark + " {}");
            QCOMPARE(table.styleSheet(), "#TableView" + mark + " {}");
            QCOMPARE(tree.styleSheet(), QString("#TreeWidget%1 {}#ScrollBar%1 {}").arg(mark));
            QCOMPARE(table.horizontalHeader()->styleSheet(), header.styleSheet());
            QCOMPARE(tree.header()->styleSheet(), header.styleSheet());
        }
    }

    void followTheLanguage()
    {
        // Qt does not apply such property rules anew when the property changes, so a size of 22
        // also shows that the views were polished again.
        const QString sheet = R"(*[LanguageString="En_us"] { font-size: 11px })"
                              R"(*[LanguageString="Zh_cn"] { font-size: 22px })";
        TestSkin::use({}, {},
                      {{"CustomHeaderView", sheet},
                       {"CustomListView", sheet},
                       {"CustomTableView", sheet},
                       {"CustomTreeWidget", sheet}});
        useLanguage(En_us);

        QWidget window;
        const QWidgetList views = {
            new RUXCustomSortHeaderView(&window), new RUXCustomListWidget(&window),
            new RUXCustomTableWidget(&window), new RUXCustomTreeWidget(&window)};
        QVERIFY(showWindow(&window));
        useLanguage(Zh_cn);
        for (const QWidget *view : views)
            QCOMPARE(view->font().pixelSize(), 22);
    }

    void treeHeaderKeepsItsHeightInAnotherLanguage()
    {
        TestSkin::use({}, {},
                      {{"CustomHeaderView", "QHeaderView::section { height: 50px; border: 0 }"},
                       {"CustomTreeWidget",
                        "QTreeView { background: white; border: 1px solid; font-size: 13px }"}});
        useLanguage(En_us);
        RUXCustomTreeWidget tree;
        new QTreeWidgetItem(&tree);
        QVERIFY(showWindow(&tree));

        useLanguage(Zh_cn);
        tree.repaint();
        QCOMPARE(tree.header()->height(), 50);
    }

    void reportHotKeysAndStillHandleThem()
    {
        HotKeyReceiver dialog;
        setMainDialog(&dialog);
        registerHotKey(1, Qt::NoModifier, Qt::Key_Down);
        const QList<QAbstractItemView *> views = {new RUXCustomListWidget(&dialog),
                                                  new RUXCustomTableWidget(&dialog),
                                                  new RUXCustomTreeWidget(&dialog)};
        for (QAbstractItemView *view : views) {
            // With two rows, repeated presses of Down stop at row 1, so the row compared below
            // does not depend on how many were needed.
            view->model()->insertRows(0, 2);
            view->model()->insertColumns(0, 1);
            view->setCurrentIndex(view->model()->index(0, 0));
            dialog.received = 0;
            // Pressed again and again, since a hot key is dropped for a while after the last one.
            QVERIFY(QTest::qWaitFor([&] {
                QTest::keyClick(view, Qt::Key_Down);
                // Delivers a report that is still in the dialog's queue before the count is read.
                QApplication::sendPostedEvents(&dialog);
                return dialog.received > 0;
            }));
            QCOMPARE(view->currentIndex().row(), 1);
        }
    }
};

ZINTRA_TEST_MAIN(ItemViewStylingTest)
#include "ItemViewStylingTest.moc"
