/*
 * Shows the least a program needs: a skin, one window, and a switch that changes the skin while it
 * runs.
 */
#include <SampleSkin.h>
#include <Zintra/Zintra.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SampleSkin::apply(SampleSkin::Light);

    RUXCustomMainWindow window;
    window.cTitleBar()->cSetTitleText("Hello, Zintra");
    window.cSetButtons(RUXCustomMainWindow::ButtonOK);

    auto *panel = new RUXCustomWidget;
    auto *dark = new RUXCustomCheckBox("Dark skin", panel, RUXCustomCheckBox::GraySwitch);
    dark->move(24, 24);
    QObject::connect(dark, &QCheckBox::toggled,
                     [](bool on) { SampleSkin::apply(on ? SampleSkin::Dark : SampleSkin::Light); });

    window.cSetCentralWidget(panel);
    window.resize(320, 180);
    // Runs the event loop itself and returns when the window closes, so application.exec() is not
    // needed.
    window.exec();
}
