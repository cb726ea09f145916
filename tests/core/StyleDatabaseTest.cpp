/*
 * Checks the style database that the whole process shares: how class, selector and attribute tags
 * are read, which file wins, what happens with unreadable files, and what a skin change renews. A
 * case usually sets up a skin with TestSkin::use(), adds files with addXmlPath() and asks for
 * values through free functions or widgets. A path counts as read once it is added, so cases that
 * rewrite a style file have to call changeSkin() before its new content shows.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomWidget.h>

#include <QPointer>

using namespace RUXCustom;
using TestSkin::style;

namespace {

// Wraps the classes in one root element, which XML demands. A name used before overwrites that
// file under the same path.
QString styleFile(const QString &name, const QString &classes)
{
    return TestSkin::file(name, ("<Any>" + classes + "</Any>").toUtf8());
}

} // namespace

class StyleDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    // Must come first.
    void isAbsentUntilItIsNeeded()
    {
        const RUXCustomQssHelper mixin(static_cast<QWidget *>(nullptr));
        // Neither this lookup nor cLanguageString() brings the database about; language() does,
        // after which the language string is filled.
        QCOMPARE(getDataBaseColor("any"), QBrush());
        QCOMPARE(mixin.cLanguageString(), "");
        QCOMPARE(language(), En_us);
        QCOMPARE(mixin.cLanguageString(), "En_us");
    }

    void answersWithRawValues_data()
    {
        TestSkin::use(R"(
            <Class Name="Box">
                <Selector Name="Default"><Size>1</Size><Size> 2 </Size><!-- note -->
                    <Image:checked:Hover>on</Image:checked:Hover><None>#Empty#</None></Selector>
                <Selector Name="DEFAULT"><More>3</More></Selector>
                <Selector Name="Same" EqualSelector="Default"><Size>ignored</Size></Selector>
                <Selector Name="Twice" EqualSelector="Same"/>
                <Selector><Size>nameless</Size></Selector>
                <Class Name="Inner"><Selector Name="Default"><Size>4</Size></Selector></Class>
            </Class>
            <Other><Class Name="Stray"><Selector Name="Default"><Size>5</Size></Selector></Class></Other>)");

        QTest::addColumn<QStringList>("query"); // class, attribute, selector, qualifiers
        QTest::addColumn<QString>("value");
        // Splits at each slash, so Box/Image/Default/checked//Hover gives class, attribute,
        // selector and the qualifiers checked, an empty one and Hover.
        const auto row = [](const char *name, const QString &query, const QString &value) {
            QTest::newRow(name) << query.split('/') << value;
        };
        row("the later tag wins, untrimmed", "Box/Size/Default", " 2 ");
        row("selectors merge in any case", "BOX/more/default", "3");
        row("empty qualifiers are skipped", "Box/Image/Default/checked//Hover", "on");
        row("the empty marker is kept", "Box/None/Default", "#Empty#");
        // Same takes its Size from Default, not from its own tag. Twice names Same, which would
        // need a second step, and so finds nothing.
        row("an alias", "Box/Size/Same", " 2 ");
        row("an alias is one step deep", "Box/Size/Twice", "");
        row("no fall-back to Default", "Box/Size/Unknown", "");
        row("no selector", "Box/Size/", "");
        row("nested classes are apart", "Inner/Size/Default", "");
        row("only the root's classes", "Stray/Size/Default", "");
    }

    void answersWithRawValues()
    {
        QFETCH(QStringList, query);
        QTEST(attributeValue(query[0], query[1], query[2], query.mid(3)), "value");
    }

    void laterFilesWinAndAreReadOnceASkin()
    {
        addXmlPath(styleFile("a.xml", style("Layered", {{"One", "a"}, {"Two", "a"}})));
        addXmlPath(styleFile("b.xml", style("Layered", {{"Two", "b"}})));
        const auto values = [] {
            return attributeValue("Layered", "One") + attributeValue("Layered", "Two");
        };
        QCOMPARE(values(), "ab");

        // The rewritten a.xml counts as read and is skipped until the skin changes. After that One
        // is gone, and b.xml, added later, still beats the x in a.xml, which leaves b.
        addXmlPath(styleFile("a.xml", style("Layered", {{"Two", "x"}})));
        QCOMPARE(values(), "ab");
        changeSkin();
        QCOMPARE(values(), "b");
    }

    void aNewFileReachesNewWidgets()
    {
        // A fresh widget each time, so the second answer can only differ if the first one was not
        // kept past the new file.
        const auto valueOfANewWidget = [] { return RUXCustomWidget().cAttributeValue("Late"); };
        QCOMPARE(valueOfANewWidget(), "");
        addXmlPath(styleFile("late.xml", style("RUXCustomWidget", {{"Late", "1"}})));
        QCOMPARE(valueOfANewWidget(), "1");
    }

    void badFilesChangeNothingButCountAsRead()
    {
        TestSkin::use(style("Kept", {{"Value", "old"}}), {{"Kept", "#010203"}});
        const QString newValue = style("Kept", {{"Value", "new"}});
        // The class in it is complete but the root is never closed, so nothing of the file may be
        // taken over.
        const QString cutOff = TestSkin::file("cut.xml", ("<Any>" + newValue).toUtf8());
        // The length is given because the data starts with a zero byte, which would end a plain C
        // string.
        const QString binary = TestSkin::file("binary.xml", QByteArray("\0\xff\xfe<\x01", 5));
        // Well-formed, but its tables name the binary file, an empty path and a directory.
        const QString badTables = styleFile(
            "tables.xml", QString("<Class><DataBase:Color><A>%1</A><B/><C>/</C></DataBase:Color>"
                                  "<QSS><CustomSlider>%1</CustomSlider></QSS></Class>")
                              .arg(binary));
        for (const QString &path : {cutOff, binary, badTables, TestSkin::file("empty.xml", {}),
                                    QString("no such file"), QString(), QString("/")}) {
            addXmlPath(path);
        }
        QCOMPARE(attributeValue("Kept", "Value"), "old");
        QCOMPARE(getDataBaseColor("kept").color(), QColor(1, 2, 3));
        QCOMPARE(styleSheet(CustomSlider), "");

        // The same path, now well-formed, but a failed file counts as read too, so it takes a skin
        // change to be tried again.
        addXmlPath(styleFile("cut.xml", newValue));
        QCOMPARE(attributeValue("Kept", "Value"), "old");
        changeSkin();
        QCOMPARE(attributeValue("Kept", "Value"), "new");
    }

    void aFileNestedTooDeeplyIsNotRead()
    {
        TestSkin::use(style("Untouched", {{"Value", "old"}}));
        const auto fileOfDepth = [](int depth) {
            const QString nested = QString("<Class Name='Outer'>").repeated(depth)
                                   + style("Inner", {{"Value", "inner"}})
                                   + QString("</Class>").repeated(depth);
            return styleFile(QString("depth%1.xml").arg(depth),
                             style("Untouched", {{"Value", "new"}}) + nested);
        };
        RUXCustomWidget inner;
        inner.cSetClassName("Inner");
        inner.cSetParentClassName("Outer");

        // Too deep to be followed, and the file is refused as a whole: even the class ahead of the
        // nesting keeps its old value.
        addXmlPath(fileOfDepth(100000));
        QCOMPARE(attributeValue("Untouched", "Value"), "old");
        QCOMPARE(inner.cAttributeValue("Value"), "");

        addXmlPath(fileOfDepth(20));
        QCOMPARE(attributeValue("Untouched", "Value"), "new");
        changeSkin();
        QCOMPARE(inner.cAttributeValue("Value"), "inner");
    }

#ifdef Q_OS_UNIX
    void readsOnlyRegularFiles()
    {
        // Opening a pipe without a writer would block, and reading /dev/zero would never end, so a
        // failure here can show as a hang.
        const QStringList paths{TestSkin::pipe("pipe"), "/dev/zero"};
        // Names both paths in the colour and sheet tables too, as those load files on their own.
        const QString tablesAndSheets =
            QString("<Class Name='Elsewhere'><DataBase:Color><A>%1</A><B>%2</B></DataBase:Color>"
                    "<QSS><CustomSlider>%1</CustomSlider><CustomSpinBox>%2</CustomSpinBox></QSS>"
                    "</Class>")
                .arg(paths[0], paths[1]);
        TestSkin::use(style("Piped", {{"Value", "old"}}) + tablesAndSheets, {{"Piped", "#010203"}});
        QCOMPARE(getDataBaseColor("piped").color(), QColor(1, 2, 3));
        QCOMPARE(styleSheet(CustomSlider), "");
        QCOMPARE(styleSheet(CustomSpinBox), "");

        for (const QString &path : paths) {
            addXmlPath(path);
            QCOMPARE(attributeValue("Piped", "Value"), "old");
            QCOMPARE(readFileContent(path), "");

            QVERIFY(string2Brush(path).texture().isNull());
            RUXCustomWidget widget;
            widget.cSetBackgroundImage(path);
            widget.grab();
            RUXCustomPushButton button;
            button.cSetIcon(path);
            QVERIFY(button.icon().isNull());
            button.grab();
        }
    }
#endif

    void preparesStyleSheetsOnceASkin()
    {
        setGlobalFontFamily(Zh_cn, "宋体");
        setGlobalFontFamily(En_us, "Sans");
        const QString sheet = "##ZhcnFontFamily## ##EnusFontFamily## ##ZhcnFontFamily## ü";
        TestSkin::use({}, {}, {{"CustomTreeWidget", sheet}, {"customspinbox", "wrong case"}});
        QCOMPARE(styleSheet(CustomTreeWidget), "宋体 Sans 宋体 ü");
        QCOMPARE(styleSheet(CustomSpinBox), "");
        QCOMPARE(styleSheet(StyleSheetType(11)), "");

        // The sheet was prepared with Sans and keeps it until the skin changes.
        setGlobalFontFamily(En_us, "Serif");
        QCOMPARE(styleSheet(CustomTreeWidget), "宋体 Sans 宋体 ü");
        changeSkin();
        QCOMPARE(styleSheet(CustomTreeWidget), "宋体 Serif 宋体 ü");
    }

    void aSkinChangeSkipsWidgetsDeletedOnTheWay()
    {
        struct Rival : QWidget
        {
            void customEvent(QEvent *event) override
            {
                // Whichever widget gets the event first deletes the other, so changeSkin() has to
                // skip a widget that was alive when it began.
                if (event->type() == RUXChangeSkinEvent::EventType)
                    delete other;
            }
            QPointer<Rival> other;
        };
        const QPointer<Rival> first = new Rival;
        const QPointer<Rival> second = new Rival;
        first->other = second;
        second->other = first;

        changeSkin();
        // Exactly one is left; deleting a null pointer does nothing, so both can be deleted below.
        QVERIFY(first.isNull() != second.isNull());
        delete first;
        delete second;
    }

    void aSkinChangeShowsReplacedImagesAndColors()
    {
        // Uncompressed, so that both pictures have the same file size.
        const auto picture = [](const QByteArray &rgb) {
            // One pixel: the header, then one byte each for red, green and blue. Each call
            // overwrites the same path, so neither path nor size tells the pictures apart.
            return TestSkin::file("picture.ppm", "P6 1 1 255\n" + rgb);
        };
        RUXCustomWidget widget;
        // The one-pixel picture lies in the middle, at x 1, and leaves the colour visible at x 0.
        widget.resize(3, 1);
        widget.cSetBackgroundColor("RUX_DB_COLOR_Paper");
        widget.cSetBackgroundImage(picture("\x10\x20\x30"));
        TestSkin::use({}, {{"Paper", "#ff0000"}});
        QCOMPARE(pixelAt(&widget, {0, 0}), QColor(Qt::red));
        QCOMPARE(pixelAt(&widget, {1, 0}), QColor("#102030"));

        picture("\x40\x50\x60");
        TestSkin::use({}, {{"Paper", "#0000ff"}});
        QCOMPARE(pixelAt(&widget, {0, 0}), QColor(Qt::blue));
        QCOMPARE(pixelAt(&widget, {1, 0}), QColor("#405060"));
    }
};

ZINTRA_TEST_MAIN(StyleDatabaseTest)
#include "StyleDatabaseTest.moc"
