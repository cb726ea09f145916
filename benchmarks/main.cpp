// Times Zintra beside stock Qt widgets under a style sheet, in turns, and prints the ratios.
//
//     zintra-benchmark [ROUNDS]

#include "Scene.h"

#include <Zintra/RUXCustom.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The printed headings spell out 1,000 and 10,000, so they must change along with this.
constexpr int kWidgets = 1000;
int rounds = 15;

using Measurement = std::function<double()>;

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Measures the two in turns, after a round that warms the caches, and prints their medians.
void compare(const char *work, const char *unit, const Measurement &first,
             const Measurement &second)
{
    first();
    second();
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        firsts.push_back(first());
        seconds.push_back(second());
    }
    std::sort(firsts.begin(), firsts.end());
    std::sort(seconds.begin(), seconds.end());
    // With 15 rounds this is index 7, the eighth of the sorted values; with an even number, say 4,
    // it is index 2, the upper of the middle two.
    const double a = firsts[rounds / 2];
    const double b = seconds[rounds / 2];
    std::printf("%-36s %9.1f %-2s %9.1f %-2s %7.2f\n", work, a, unit, b, unit, a / b);
    std::fflush(stdout);
}

void compareToolkits(const char *work, const char *unit,
                     const std::function<double(Toolkit)> &measure)
{
    // Zintra comes first, so a ratio below 1 means that it needs less than the style sheet.
    compare(
        work, unit, [&] { return measure(Toolkit::Zintra); },
        [&] { return measure(Toolkit::StyleSheet); });
}

void compareSizes(const char *work, double (*measure)(int count))
{
    // The larger size is divided by the smaller: a ratio near 10 means a cost in step with the
    // count, one near 1 a cost that hardly depends on it.
    compare(
        work, "ms", [&] { return measure(10 * kWidgets); }, [&] { return measure(kWidgets); });
}

double buildShowAndDelete(Toolkit toolkit)
{
    // The scene dies at the end of the lambda, so its deletion falls inside the timed span.
    return milliseconds([&] { const Scene scene(toolkit, Control::PushButton, kWidgets); });
}

double repaint(Toolkit toolkit, Control control)
{
    constexpr int kRepeats = 5;
    Scene scene(toolkit, control, kWidgets);
    // repaint() paints at once, while update() calls could merge into one, so this is the mean of
    // five separate paints. Building the scene stays outside the timer.
    return milliseconds([&] {
               for (int i = 0; i < kRepeats; ++i)
                   scene.repaint();
           })
           / kRepeats;
}

double changeSkin(Toolkit toolkit, int count)
{
    Scene scene(toolkit, Control::PushButton, count);
    // There and back, so that the next scene starts from the same skin.
    double total = 0;
    for (int i = 0; i < 2; ++i) {
        total += milliseconds([&] { scene.changeSkin(); });
        // Checked outside the timer. A change that left the old colour on the screen would
        // otherwise pass for a fast one.
        if (!scene.showsItsSkin())
            qFatal("The skin change was not painted");
    }
    return total / 2;
}

#ifdef __GLIBC__
double bytesPerButton(Toolkit toolkit)
{
    // uordblks counts the bytes in use inside the heap, and hblkhd those in blocks mapped on their
    // own, as large ones may be.
    const auto allocated = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const double before = allocated();
    const Scene scene(toolkit, Control::PushButton, kWidgets);
    // The window's pixels are the same for both, and would drown the difference.
    const double pixels = 4.0 * scene.width() * scene.height();
    // For 1,000 buttons the window is 1796 x 1788, so its pixels take about 12.8 million bytes, or
    // 12,845 a button. What remains includes each button's share of the scene itself.
    return (allocated() - before - pixels) / kWidgets;
}
#endif

double loadStyleFile(int selectors)
{
    // A new class name for each call, Generated1, Generated2 and so on, keeps the rules of one run
    // from answering the check of the next.
    static int serial = 0;
    const QString name = QString("Generated%1").arg(++serial);
    QString xml = R"(<Style><Class Name=")" + name + R"(">)";
    for (int i = 0; i < selectors; ++i) {
        xml +=
            QString(R"(<Selector Name="S%1"><FontSize>13</FontSize><FontColor>#123456</FontColor>)"
                    "<BackgroundColor:Hover>#654321</BackgroundColor:Hover></Selector>")
                .arg(i);
    }
    const QString path = writeTemporaryFile(name, (xml + "</Class></Style>").toUtf8());

    const double time = milliseconds([&] { RUXCustom::addXmlPath(path); });
    // Asking for the last selector, S999 of 1,000, shows that the file was read to its end.
    if (RUXCustom::attributeValue(name, "FontSize", QString("S%1").arg(selectors - 1)) != "13")
        qFatal("The style file was not read");

    // The next file is to meet a database of the same size.
    writeTemporaryFile(name, {});
    RUXCustom::changeSkin();
    return time;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform plugin is chosen while QApplication is constructed, so this must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // Text that is no number turns into 0 and is raised to 1, because compare() needs at least one
    // result to take a median.
    if (argc > 1)
        rounds = std::max(1, QByteArray(argv[1]).toInt());
    Scene::prepareSkins();

    std::printf("%-36s %12s %12s %7s\n", "1,000 widgets", "Zintra", "style sheet", "ratio");
    compareToolkits("build, show and delete", "ms", buildShowAndDelete);
    compareToolkits("repaint all", "ms",
                    [](Toolkit toolkit) { return repaint(toolkit, Control::PushButton); });
    compareToolkits("change the skin, repaint included", "ms",
                    [](Toolkit toolkit) { return changeSkin(toolkit, kWidgets); });
#ifdef __GLIBC__
    compareToolkits("memory per shown button", "B", bytesPerButton);
#endif
    compareToolkits("repaint check boxes", "ms",
                    [](Toolkit toolkit) { return repaint(toolkit, Control::CheckBox); });
    compareToolkits("repaint painted sliders", "ms",
                    [](Toolkit toolkit) { return repaint(toolkit, Control::Slider); });

    std::printf("\n%-36s %12s %12s %7s\n", "Zintra", "10,000", "1,000", "ratio");
    compareSizes("change the skin, by widgets",
                 [](int count) { return changeSkin(Toolkit::Zintra, count); });
    compareSizes("load a style file, by selectors", loadStyleFile);
}
