/*
 * Fills a window with a grid of one kind of control, in either toolkit, and switches its skin. The
 * file-wide currentSkin picks the colour for both toolkits: writeColorTable puts it into the XML
 * for Zintra, styleSheetFor into the sheet set on the window. It outlives the scenes, so a new
 * scene starts in the skin that the last one left. The constructor and changeSkin process events
 * before they return, so a caller who times them includes the painting.
 */
#include "Scene.h"

#include <Zintra/Zintra.h>

#include <QApplication>
#include <QBackingStore>
#include <QSlider>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr QSize kControlSize(96, 28);
constexpr QSize kPitch(100, 32);

constexpr const char *kSkinColors[] = {"#e4eafd", "#fde4ea"};
int currentSkin = 0;
constexpr char kMarkPath[] = ":/mark.xpm";

// %1 takes the path of the colour table and %2, which occurs twice, the mark image.
// RUX_DB_COLOR_Skin refers to the table's entry with the Id Skin, so a new skin needs a new table
// but no change here.
constexpr char kStyleFile[] = R"(<Style>
<Class Name="Global">
  <Selector Name="Default"><FontFamily:En_us>Inter</FontFamily:En_us></Selector>
  <DataBase:Color><Path>%1</Path></DataBase:Color>
</Class>
<Class Name="RUXCustomPushButton"><Selector Name="Default">
  <ObjectParameter>30</ObjectParameter>
  <FontSize>13</FontSize>
  <FontColor>#1c2130</FontColor>
  <BackgroundColor>RUX_DB_COLOR_Skin</BackgroundColor>
  <BackgroundColor:Hover>#d0d8f8</BackgroundColor:Hover>
  <BackgroundColor:Pressed>#b8c4f0</BackgroundColor:Pressed>
  <BackgroundColor:Disabled>#eceef3</BackgroundColor:Disabled>
  <BorderColor:AllEdge>#bcc2cf</BorderColor:AllEdge>
  <BorderWidth:AllEdge>1</BorderWidth:AllEdge>
  <BorderRadius:AllCorner>4</BorderRadius:AllCorner>
</Selector></Class>
<Class Name="RUXCustomCheckBox"><Selector Name="Default">
  <FontSize>13</FontSize>
  <FontColor>#1c2130</FontColor>
  <BackgroundImage:unchecked>%2</BackgroundImage:unchecked>
</Selector></Class>
<Class Name="RUXCustomDrawSlider"><Selector Name="Default">
  <SliderThickness>4</SliderThickness>
  <SubPageColor>#3155d9</SubPageColor>
  <AddPageColor>#bcc2cf</AddPageColor>
  <HandleImage>%2</HandleImage>
</Selector></Class>
</Style>)";

/// Each scene gets only the rules for its own control, which is the style sheet's best case.
constexpr char kPushButtonSheet[] = R"(
QPushButton { font-family: Inter; font-size: 13px; color: #1c2130; background-color: %1;
              border: 1px solid #bcc2cf; border-radius: 4px; }
QPushButton:hover { background-color: #d0d8f8; }
QPushButton:pressed { background-color: #b8c4f0; }
QPushButton:disabled { background-color: #eceef3; })";

constexpr char kCheckBoxSheet[] = R"(
QCheckBox { font-family: Inter; font-size: 13px; color: #1c2130; spacing: 10px; }
QCheckBox::indicator:unchecked { image: url(%1); })";

constexpr char kSliderSheet[] = R"(
QSlider::groove { height: 4px; }
QSlider::sub-page { background: #3155d9; }
QSlider::add-page { background: #bcc2cf; }
QSlider::handle { image: url(%1); width: 16px; margin: -6px 0; })";

QString styleSheetFor(Control control)
{
    if (control == Control::PushButton)
        return QString(kPushButtonSheet).arg(kSkinColors[currentSkin]);
    return QString(control == Control::CheckBox ? kCheckBoxSheet : kSliderSheet).arg(kMarkPath);
}

QString writeColorTable()
{
    const QString table = R"(<Colors><Table><Color Id="Skin" Value="%1"/></Table></Colors>)";
    return writeTemporaryFile("colors.xml", table.arg(kSkinColors[currentSkin]).toUtf8());
}

QWidget *makeControl(Toolkit toolkit, Control control, int index, QWidget *parent)
{
    const bool zintra = toolkit == Toolkit::Zintra;
    const QString text = QString("Item %1").arg(index);
    if (control == Control::PushButton)
        return zintra ? new RUXCustomPushButton(text, parent) : new QPushButton(text, parent);
    if (control == Control::CheckBox)
        return zintra ? new RUXCustomCheckBox(text, parent) : new QCheckBox(text, parent);

    // On QSlider's default range of 0 to 99, 40 keeps the handle off both ends, so sub-page and
    // add-page both show.
    constexpr int kValue = 40;
    if (zintra) {
        auto *slider = new RUXCustomDrawSlider(parent);
        slider->cSetValue(kValue);
        return slider;
    }
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setValue(kValue);
    return slider;
}

} // namespace

// The folder is made at the first call and removed when the program ends. A name used again
// overwrites the old content at the same path, which changeSkin relies on. The file is closed, and
// so flushed, as the function returns.
QString writeTemporaryFile(const QString &name, const QByteArray &content)
{
    static const QTemporaryDir folder;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void Scene::prepareSkins()
{
    const QString styleFile = QString(kStyleFile).arg(writeColorTable(), kMarkPath);
    RUXCustom::addXmlPath(writeTemporaryFile("style.xml", styleFile.toUtf8()));
}

Scene::Scene(Toolkit toolkit, Control control, int count)
    : m_toolkit(toolkit)
{
    if (toolkit == Toolkit::StyleSheet)
        setStyleSheet(styleSheetFor(control));

    // A cell is wider than it is high, and this brings the window near a square: for 1,000
    // controls the root of 320 is 17.9, which gives 18 columns and 56 rows, or 1796 x 1788 pixels.
    // The added 1 also keeps columns above zero for the divisions below.
    const int columns = int(std::sqrt(count * kPitch.height() / kPitch.width())) + 1;
    for (int i = 0; i < count; ++i) {
        const QPoint position(i % columns * kPitch.width(), i / columns * kPitch.height());
        makeControl(toolkit, control, i, this)->setGeometry({position, kControlSize});
    }
    // Clear of the pointer, so that nothing is hovered.
    setGeometry(QRect(QCursor::pos() + QPoint(50, 50), childrenRect().size()));
    show();
    QApplication::processEvents();
}

void Scene::changeSkin()
{
    currentSkin = 1 - currentSkin;
    if (m_toolkit == Toolkit::Zintra) {
        writeColorTable();
        RUXCustom::changeSkin();
    } else {
        // These are the push button rules whatever the scene holds, so this branch expects a scene
        // of push buttons.
        setStyleSheet(styleSheetFor(Control::PushButton));
    }
    QApplication::processEvents();
}

bool Scene::showsItsSkin() const
{
    // The first button sits at the origin, so (5, 14) lies within its 1 px border and left of its
    // centred text, on plain background. The type is checked first because the cast is valid only
    // for an image; another surface gives false.
    const QPaintDevice *surface = backingStore()->paintDevice();
    return surface->devType() == QInternal::Image
           && static_cast<const QImage *>(surface)->pixelColor(5, kControlSize.height() / 2)
                  == QColor(kSkinColors[currentSkin]);
}
