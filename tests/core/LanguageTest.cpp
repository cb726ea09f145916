/*
 * Checks how the current font family follows the language and the style files, and when widgets
 * take it over. Language and families live for the whole process, so what one case stores is still
 * there in the next.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomLabel.h>

using namespace RUXCustom;

namespace {

void useFamilies(const TestSkin::Texts &families)
{
    TestSkin::use(TestSkin::style("Global", families));
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Must come first: a family, once stored, stays for good.
    void aLanguageWithoutAFamilyKeepsTheCurrentOne()
    {
        useFamilies({{"FontFamily:En_us", "Latin"}});
        setLanguage(Zh_cn);
        QCOMPARE(language(), Zh_cn);
        QCOMPARE(globalFontFamily(), "Latin");

        QCOMPARE(globalFontFamily(Zh_cn), ""); // which stores the empty family
        setLanguage(Zh_cn);
        QCOMPARE(globalFontFamily(), "");
    }

    void aStyleFileMakesTheChineseFamilyCurrent()
    {
        setLanguage(En_us);
        setGlobalFontFamily(Zh_cn, "Replaced");
        // The file overwrites Replaced, and its Chinese family becomes current although the
        // language stays English.
        useFamilies({{"FontFamily:Zh_cn", "Hanzi"}, {"FontFamily:En_us", "Latin"}});
        QCOMPARE(language(), En_us);
        QCOMPARE(globalFontFamily(), "Hanzi");

        setLanguage(En_us);
        // This changes the stored family alone; the current one stays as setLanguage left it.
        setGlobalFontFamily(En_us, "Later");
        QCOMPARE(globalFontFamily(), "Latin");
    }

    void widgetsFollowOnlyAChangeOfFamily()
    {
        useFamilies({{"FontFamily:Zh_cn", "Hanzi"}, {"FontFamily:En_us", "Latin"}});
        RUXCustomLabel follower;
        RUXCustomLabel loner;
        loner.cSetPrivateFontFamily("Own");
        QCOMPARE(follower.font().family(), "Hanzi");

        setLanguage(En_us);
        // The second call finds Latin already current, so the last call changed nothing and
        // sendLanguageChange() leaves the widgets at Hanzi, although the family did change before.
        setLanguage(En_us);
        sendLanguageChange();
        QCOMPARE(follower.font().family(), "Hanzi");

        setLanguage(Zh_cn);
        // Here the last call moves from Hanzi to Latin, so the message reaches the follower, while
        // a private family stays.
        setLanguage(En_us);
        sendLanguageChange();
        QCOMPARE(follower.font().family(), "Latin");
        QCOMPARE(loner.font().family(), "Own");
        changeSkin();
        QCOMPARE(loner.font().family(), "Own");
    }

    void aPrivateFamilyReplacesTheStoredOnesInASheet()
    {
        useFamilies({{"FontFamily:Zh_cn", ""}, {"FontFamily:En_us", "Latin"}});
        QWidget widget;
        widget.setStyleSheet("* { font-family: Latin }");
        RUXCustomQssHelper(&widget).cSetPrivateFontFamily("Own");
        QCOMPARE(widget.styleSheet(), "* { font-family: Own }");
    }
};

ZINTRA_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
