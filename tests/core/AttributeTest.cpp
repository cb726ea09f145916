/*
 * Tests how a widget finds the value of a named attribute and what setters in code do to that
 * value. init() loads kSkin afresh, and the tests read values back by name, status and qualifier,
 * mostly as raw text. The lookup goes from the asked status to the normal one and from the
 * widget's selector to Default; values set in code come before those of the skin. Further tests
 * record the hook that setters call for a changed name, delete the widget inside it, and copy one
 * widget's look to another.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomWidget.h>

using namespace RUXCustom;

// Lets ItemStatus travel through the QtTest data table. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(RUXCustom::ItemStatus)

namespace {

// Names take qualifiers and a status after colons, as in Icon:checked:Hover. RUXCustomWidget
// appears twice, alone and nested in Outer, with different colours, so a result tells which of the
// two was read.
const char *const kSkin = R"(
    <Class Name="RUXCustomWidget">
        <Selector Name="Default">
            <BackgroundColor>#112233</BackgroundColor>
            <BackgroundColor:Pressed>#445566</BackgroundColor:Pressed>
            <BackgroundImage:checked>on.png</BackgroundImage:checked>
            <Icon>skin.png</Icon><Icon:checked:Hover>hovered.png</Icon:checked:Hover>
            <IconAlignment>32</IconAlignment>
        </Selector>
        <Selector Name="Plain"><BackgroundColor>#778899</BackgroundColor></Selector>
        <Selector Name="NoHover"><BackgroundColor:Hover>#Empty#</BackgroundColor:Hover></Selector>
        <Selector Name="Alias" EqualSelector="Plain"/>
        <Selector Name="Sized">
            <ObjectParameter>6</ObjectParameter><FontSize>21</FontSize>
            <WidgetWidth>50</WidgetWidth><WidgetHeight>20</WidgetHeight>
        </Selector>
    </Class>
    <Class Name="Outer"><Class Name="RUXCustomWidget">
        <Selector Name="Default"><BackgroundColor>#aabbcc</BackgroundColor></Selector>
    </Class></Class>)";

/// Notes the names that its hook is told of, and deletes itself at `fatalName`.
class HookedWidget : public RUXCustomWidget
{
public:
    // `names` belongs to the caller and must outlive the widget, which may be gone before the
    // setter returns. The widget must come from new, since the hook deletes it.
    HookedWidget(QStringList *names, QString fatalName)
        : m_names(names)
        , m_fatalName(std::move(fatalName))
    {
    }

protected:
    void cNotifyUpdateValue(const QString &name, const QString &, ItemStatus) override
    {
        // Noted before the deletion, so that the fatal name is the last in the list. No member may
        // be touched after `delete this`.
        m_names->append(name);
        if (name == m_fatalName)
            delete this;
    }

private:
    QStringList *m_names;
    QString m_fatalName;
};

QString background(const RUXCustomObject &widget, ItemStatus status)
{
    return widget.cAttributeValue("BackgroundColor", status);
}

} // namespace

class AttributeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSkin::use(kSkin); }

    void resolves_data()
    {
        QTest::addColumn<QString>("parentClass");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<ItemStatus>("status");
        QTest::addColumn<QString>("value");
        const auto row = [](const char *name, const char *parentClass, const char *selector,
                            ItemStatus status, const char *value) {
            QTest::newRow(name) << parentClass << selector << status << value;
        };
        row("a status of its own", "", "Default", Pressed, "#445566");
        // There is no Hover value, so the plain #112233 is used.
        row("hover falls back to normal", "", "Default", Hover, "#112233");
        // The lower-case "plain" still finds the selector Plain: case does not count.
        row("the selector lies over Default", "", "plain", Hover, "#778899");
        // Plain has a normal colour but none for Pressed. Default's Pressed value is preferred to
        // Plain's normal one, so the result is #445566 and not #778899.
        row("what the selector lacks stays", "", "Plain", Pressed, "#445566");
        // The marker counts as a value that is found and empty; without it the search would go on
        // to #112233.
        row("#Empty# stops the fall-back", "", "NoHover", Hover, "");
        row("an alias", "", "Alias", Normal, "#778899");
        // Outer has neither the selector Plain nor a Pressed colour, so its Default gives #aabbcc.
        // The #445566 outside of Outer is not considered.
        row("nested in the parent class", "Outer", "Plain", Pressed, "#aabbcc");
        row("no fall-back out of a parent class", "Unknown", "Default", Normal, "");
    }

    void resolves()
    {
        QFETCH(QString, parentClass);
        QFETCH(QString, selector);
        QFETCH(ItemStatus, status);
        QFETCH(QString, value);
        RUXCustomWidget widget;
        background(widget, status); // so that the changes below have something to outdate
        widget.cSetParentClassName(parentClass);
        widget.cSetStyleSelector(selector);

        QCOMPARE(background(widget, status), value);
        // Starts as the opposite of what is expected, so the getter has to write it. For "#445566"
        // it begins false and must become true; for an empty value it begins true and must become
        // false.
        bool ok = value.isEmpty();
        QCOMPARE(widget.cBackgroundColor(status, {}, {}, &ok), string2Brush(value));
        QCOMPARE(ok, !value.isEmpty());
    }

    void qualifiersComeBeforeTheStatus()
    {
        RUXCustomWidget widget;
        // The empty qualifier is skipped and case ignored. With no value for checked and Hover
        // together, the one for checked alone is used.
        QCOMPARE(widget.cBackgroundImage(Hover, {"", "Checked"}), "on.png");
        // A value that has a qualifier is not found without it.
        QCOMPARE(widget.cBackgroundImage(Hover), "");
        widget.cSetBackgroundImage("down.png", Pressed, {"checked"});
        // Spells out the stored name: the attribute, its qualifiers, then the status.
        QCOMPARE(widget.cAttributeValue("backgroundimage:checked:pressed"), "down.png");
    }

    void aValueFromCodeHidesTheSkinUntilItChanges()
    {
        RUXCustomWidget widget;
        const RUXCustomWidget bystander;
        QCOMPARE(background(bystander, Pressed), "#445566");

        widget.cSetBackgroundColor("#000001");
        // A normal value from code also hides the skin's own Pressed colour, but in this widget
        // alone; the bystander keeps #445566.
        QCOMPARE(background(widget, Pressed), "#000001");
        QCOMPARE(background(bystander, Pressed), "#445566");

        changeSkin();
        // After the skin change Pressed shows the skin's #445566 again, while the normal value
        // from code stays. The new Hover value hides neither of them.
        widget.cSetBackgroundColor("#000002", Hover);
        QCOMPARE(background(widget, Normal), "#000001");
        QCOMPARE(background(widget, Pressed), "#445566");
    }

    void aValueFromCodeHidesOnlyItsOwnAttribute()
    {
        struct Clearing : RUXCustomWidget
        {
            using RUXCustomObject::cClearValue;
        };
        Clearing widget;
        widget.cSetAttributeValue("ICON", "code.png");
        QCOMPARE(widget.cAttributeValue("Icon", Hover), "code.png");
        // The skin's Icon:checked:Hover is hidden too, and there is no way from a qualified name
        // back to the plain Icon.
        QCOMPARE(widget.cAttributeValue("Icon", Hover, {"checked"}), "");
        QCOMPARE(widget.cAttributeValue("IconAlignment"), "32");

        // Blanking by hand keeps to the prefix.
        widget.cClearValue("Icon");
        // IconAlignment begins with "Icon" and is blanked along with it, unlike after the setter
        // above.
        QCOMPARE(widget.cAttributeValue("IconAlignment"), "");
    }

    void allEdgesAndCornersAreSetOneByOne()
    {
        struct Listener : RUXCustomWidget
        {
            void cNotifyUpdateValue(const QString &name, const QString &, ItemStatus) override
            {
                // Cuts off the attribute, so "BorderColor:Left" is noted as "Left".
                names << name.section(':', 1);
            }
            QStringList names;
        } widget;
        const auto notified = [&] { return std::exchange(widget.names, {}).join(' '); };

        widget.cSetBorderColor("#ff0000");
        // The common name comes first, then the single edges. Colours end with Bottom, Top and
        // widths with Top, Bottom; the deletion test below relies on the order for colours.
        QCOMPARE(notified(), "AllEdge Left Right Bottom Top");
        widget.cSetBorderWidth(0);
        QCOMPARE(notified(), "AllEdge Left Right Top Bottom");
        widget.cSetBorderRadius(5);
        QCOMPARE(notified(), "AllCorner LeftTop LeftBottom RightTop RightBottom");
        QCOMPARE(widget.cBorderRadius(RightBottom), 5);

        // The other three corners still have 5, so the flags hold. Only when the radius is 0 all
        // round does the query for radius and width fail.
        widget.cSetBorderRadius(0, LeftTop);
        QVERIFY(widget.cHasParameter(ParamBorderRadius | ParamBorderWidth | ParamBorderColor));
        widget.cSetBorderRadius(0);
        QVERIFY(!widget.cHasParameter(ParamBorderRadius | ParamBorderWidth));
    }

    void aRefreshAppliesFontAndSizeAndOnlyAddsFlags()
    {
        RUXCustomWidget widget;
        // Asking for no flags is true as long as the widget has none.
        QVERIFY(widget.cHasParameter(ObjectParameter(0)));
        widget.cSetStyleSelector("Sized");
        QCOMPARE(widget.cFont().pixelSize(), 21);
        QCOMPARE(widget.maximumSize(), QSize(50, 20));

        // Default brings no flags of its own, and those that came with Sized remain.
        widget.cSetStyleSelector(Default);
        QVERIFY(widget.cHasParameter(ParamBackgroundColor | ParamBorderWidth));
        QVERIFY(!widget.cHasParameter(ObjectParameter(0)));
    }

    void fontSettersChangeTheWidgetAtOnce()
    {
        RUXCustomWidget widget;
        widget.cSetFontSize(17, Hover);
        // The 0 does not replace the size: 17, though set for Hover, is what the plain getter
        // gives.
        widget.cSetFontSize(0);
        QCOMPARE(widget.cFontSize(), 17);

        const QFont inPoints("Serif", 9, QFont::Bold);
        widget.cSetFont(inPoints);
        QCOMPARE(widget.font().toString(), inPoints.toString());
        QCOMPARE(widget.cAttributeValue("FontFamily"), "Serif");
        // QFont gives -1 as the pixel size of a font that was set in points.
        QCOMPARE(widget.cAttributeValue("FontSize"), "-1");
    }

    void aSetterStopsWhenTheHookDeletesTheWidget()
    {
        QStringList names;
        (new HookedWidget(&names, "BorderColor:Bottom"))->cSetBorderColor("#ff0000");
        // The widget is gone at Bottom, so the setter must not go on to Top.
        QCOMPARE(names.join(' '),
                 "BorderColor:AllEdge BorderColor:Left BorderColor:Right BorderColor:Bottom");

        names.clear();
        (new HookedWidget(&names, "FontFamily"))->cSetFont(QFont());
        (new HookedWidget(&names, "FontSize"))->cSetFont(QFont());
        // The first widget dies at the family and never gets to the size; the second gets through
        // both names.
        QCOMPARE(names.join(' '), "FontFamily FontFamily FontSize");
    }

    void copiesALookButNotTheClass()
    {
        RUXCustomWidget source;
        source.cSetStyleSelector("Plain");
        source.cSetBorderWidth(3);
        RUXCustomFrame copy;
        copy.cCopyAttribute(&source);
        QCOMPARE(background(copy, Normal), "#778899");
        QVERIFY(copy.cHasParameter(ParamBorderWidth));

        changeSkin();
        // After the change the copy looks under its own class, RUXCustomFrame, for which kSkin has
        // nothing. The width of 3 came from code and stays.
        QCOMPARE(background(copy, Normal), "");
        QCOMPARE(copy.cBorderWidth(Left), 3);
    }
};

ZINTRA_TEST_MAIN(AttributeTest)
#include "AttributeTest.moc"
