#include "core/StyleDatabase.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustomWidget.h>

using namespace RUXCustom;

namespace {

const char *const kSkin = R"(
    <Class Name="RUXCustomWidget">
        <Selector Name="Default"><BackgroundColor>#112233</BackgroundColor></Selector>
        <Selector Name="Plain"><BackgroundColor>#778899</BackgroundColor></Selector>
        <Selector Name="Alias" EqualSelector="Plain"/>
    </Class>
    <Class Name="Outer"><Class Name="RUXCustomWidget">
        <Selector Name="Default"><BackgroundColor>#aabbcc</BackgroundColor></Selector>
    </Class></Class>)";

/// How many answers the style database keeps.
int answersKept()
{
    return existingStyleDatabase()->answers.resolvedValues.size();
}

/// The background of a widget of that look.
QString background(const QString &selector, const QString &parentClass = {})
{
    RUXCustomWidget widget;
    widget.cSetStyleSelector(selector);
    widget.cSetParentClassName(parentClass);
    return widget.cAttributeValue("BackgroundColor");
}

} // namespace

/// What the style database keeps of what widgets ask it.
class StyleAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSkin::use(kSkin); }

    void keepsAnswersOnlyForWhatTheSkinDefines()
    {
        QCOMPARE(background("Default"), "#112233");
        QCOMPARE(background("Plain"), "#778899");
        QCOMPARE(background("Default", "Outer"), "#aabbcc");
        const int kept = answersKept();

        // A host that names selectors and parent classes after its own rows.
        for (int row = 0; row < 300; ++row) {
            const QString name = QStringLiteral("Row%1").arg(row);
            QCOMPARE(background(name), "#112233");
            QCOMPARE(background(name, "Outer"), "#aabbcc");
            QCOMPARE(background("Default", name), "");
        }
        QCOMPARE(answersKept(), kept);

        // The same looks, written otherwise.
        QCOMPARE(background("PLAIN"), "#778899");
        QCOMPARE(background("Alias"), "#778899");
        QCOMPARE(background("default", "OUTER"), "#aabbcc");
        QCOMPARE(answersKept(), kept);
    }
};

ZINTRA_TEST_MAIN(StyleAnswersTest)
#include "StyleAnswersTest.moc"
