/*
 * Paints a shadow panel and checks by colour where its inner widget and shadow fall, then that it
 * survives the loss of that widget.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomShadowWidget.h>

class ShadowWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void showsOnlyTheInnerWidgetAndItsShadow()
    {
        TestSkin::use(TestSkin::style("RUXCustomWidget",
                                      {{"ObjectParameter", "2"}, {"BackgroundColor", "#ff0000"}}));
        RUXCustomShadowWidget panel;
        panel.resize(100, 80);
        const auto isShaded = [&](int x) { return pixelAt(&panel, {x, 40}) != Qt::white; };
        // A margin of 18 on each side of 100 x 80 leaves 64 x 44.
        QCOMPARE(boundsOf(snapshot(&panel), Qt::red), QRect(18, 18, 64, 44));
        QVERIFY(isShaded(16) && isShaded(83));
        QVERIFY(!isShaded(2) && !isShaded(97));

        // Moving the shadow 16 to the right bares the left edge and darkens x 97.
        panel.cSetShadowOffset(16, 0);
        QVERIFY(!isShaded(16) && isShaded(97));

        // Even an extreme offset must not move the inner widget.
        panel.cSetShadowOffset(70000, -70000);
        QCOMPARE(boundsOf(snapshot(&panel), Qt::red), QRect(18, 18, 64, 44));
    }

    void outlivesItsInnerWidget()
    {
        RUXCustomShadowWidget panel;
        delete panel.cShadowWidget();
        panel.cSetShadowOffset(1, 1);
        QVERIFY(!panel.cShadowWidget());
    }
};

ZINTRA_TEST_MAIN(ShadowWidgetTest)
#include "ShadowWidgetTest.moc"
