/*
 * Checks free functions that build and take apart layouts, read a text file and write the build
 * date into the version.
 */
#include "core/Version.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>

#include <QBoxLayout>
#include <QRegularExpression>

using namespace RUXCustom;

class FreeHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void takesOutANestedLayoutAndNothingElse()
    {
        QWidget owner;
        auto *outer = qobject_cast<QVBoxLayout *>(createLayout(Qt::Vertical));
        auto *inner = qobject_cast<QHBoxLayout *>(createLayout(Qt::Horizontal));
        QVERIFY(outer && inner);
        QCOMPARE(outer->contentsMargins(), QMargins());
        QCOMPARE(outer->spacing(), 0);

        owner.setLayout(outer);
        QHBoxLayout child;
        outer->addWidget(new QWidget);
        outer->addLayout(inner);
        outer->addWidget(new QWidget);
        inner->addStretch();
        inner->addLayout(&child);

        removeChildLayoutItem(nullptr, &child);
        removeChildLayoutItem(outer, nullptr);
        // The child lies one level down, in inner, so the search has to go through nested layouts.
        // What stays is two widgets and inner in outer, and the stretch in inner.
        removeChildLayoutItem(outer, &child);
        QCOMPARE(outer->count(), 3);
        QCOMPARE(inner->count(), 1);
        QCOMPARE(child.parent(), nullptr);
    }

    void readsFilesAsUtf8()
    {
        QCOMPARE(readFileContent(TestSkin::file("text", "确定\n")), "确定\n");
        QCOMPARE(readFileContent("no such file"), "");
        QCOMPARE(readFileContent({}), "");
    }

    void writesTheBuildDateIntoTheVersion()
    {
        // A one-digit day is padded with a blank in the date and with a zero in the version.
        QCOMPARE(versionText("Aug  9 2022"), "V2.0.0_20220809");
        QCOMPARE(versionText("Dec 19 2022"), "V2.0.0_20221219");
        // An unknown month is passed through as it stands, while a text of another shape adds no
        // date.
        QCOMPARE(versionText("??? 19 2022"), "V2.0.0_2022???19");
        QCOMPARE(versionText("today"), "V2.0.0");
        QVERIFY(version().contains(QRegularExpression(R"(^V2\.0\.0_\d{8}$)")));
    }
};

ZINTRA_TEST_MAIN(FreeHelpersTest)
#include "FreeHelpersTest.moc"
