/*
 * Builds the gallery's main window and keeps its parts in step with the chosen skin and language.
 * Side bar and status line are made once and get their texts from translate(), while createPages()
 * throws the pages away and builds them again for a change of language. The switches, the hot key
 * and outside callers go through setSkin and setLanguage, which also move the switches to match.
 * The side bar buttons, the pages in the stack and kPages share one index.
 */
#include "GalleryWindow.h"

#include "Pages.h"

#include <Zintra/Zintra.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>

// Qt's resource macros work only outside namespaces.
static void registerTranslations()
{
    Q_INIT_RESOURCE(gallery_texts);
}

namespace {

// Comes back as the id of the RUXHotKeyEvent, by which customEvent knows this key.
constexpr int kSwitchSkinHotKey = 1;
constexpr int kPadding = 12;
constexpr QSize kSideBarItem(176, 32);

/// A push button with its text at the left, through the hook for painting a button's contents.
class PageButton : public RUXCustomPushButton
{
protected:
    bool cDrawContent(QPainter *painter, QStyleOption *option) override
    {
        painter->setPen(option->palette.color(QPalette::ButtonText));
        // Only the left edge moves in, by 12 pixels; without a horizontal flag drawText starts
        // there.
        painter->drawText(option->rect.adjusted(kPadding, 0, 0, 0), Qt::AlignVCenter, text());
        return true;
    }
};

RUXCustomSwitchButton *makeSwitch(const QStringList &names)
{
    auto *result = new RUXCustomSwitchButton;
    result->cSetButtonNames(names);
    result->setFixedSize(kSideBarItem);
    return result;
}

} // namespace

GalleryWindow::GalleryWindow()
    : m_pages(new QStackedLayout)
{
    RUXCustom::setMainDialog(this);
    RUXCustom::registerHotKey(kSwitchSkinHotKey, Qt::ControlModifier, Qt::Key_T);
    // load() reads from a resource path, so the resource has to be registered first.
    registerTranslations();
    m_translator.load(":/translations/gallery_zh_CN");

    cTitleBar()->cSetTitleControls(cTitleBar()->cTitleControls()
                                   | RUXCustomTitleBar::TitleControlIcon
                                   | RUXCustomTitleBar::TitleControlStayOnTop);
    cSetStrechEdges(StrechLeft | StrechRight | StrechTop | StrechBottom | StrechTopLeft
                    | StrechTopRight | StrechBottomLeft | StrechBottomRight);

    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addLayout(createSideBar(), 0, 0, 2, 1);
    grid->addLayout(m_pages, 0, 1);
    grid->addLayout(createStatusLine(), 1, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
    cSetCentralWidget(content);

    // createPages connects to m_status and translate fills the side bar, so both layouts must
    // exist by now. showPage comes last, as it needs the pages.
    createPages();
    translate();
    showPage(0);
    resize(1126, 714);
}

QLayout *GalleryWindow::createSideBar()
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(4);
    for (int index = 0; index < int(std::size(kPages)); ++index) {
        auto *button = new PageButton;
        button->setFixedSize(kSideBarItem);
        connect(button, &QAbstractButton::clicked, this, [this, index] { showPage(index); });
        column->addWidget(button);
        m_pageButtons.append(button);
    }

    // Two empty names only fix the number of buttons; translate() names them. The chosen index is
    // cast to the palette, so the order must stay light, then dark.
    m_skinSwitch = makeSwitch({{}, {}});
    connect(m_skinSwitch, &RUXCustomSwitchButton::checkedChanged, this,
            [this](int index) { setSkin(SampleSkin::Palette(index)); });
    m_languageSwitch = makeSwitch({"English", "中文"});
    connect(m_languageSwitch, &RUXCustomSwitchButton::checkedChanged, this,
            [this](int index) { setLanguage(index == 0 ? RUXCustom::En_us : RUXCustom::Zh_cn); });

    column->addStretch();
    column->addWidget(m_skinSwitch);
    column->addSpacing(4);
    column->addWidget(m_languageSwitch);
    return column;
}

QLayout *GalleryWindow::createStatusLine()
{
    m_status = makeLabel({}, "Caption");
    // Signal arguments may contain angle brackets, which a label could otherwise take for markup.
    m_status->setTextFormat(Qt::PlainText);
    // Ignored leaves the text's width out of the layout, so a long message cannot force the window
    // wider.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_hotKeyHint = makeLabel({}, "Caption");

    auto *row = new QHBoxLayout;
    row->setContentsMargins(2 * kPadding, 8, 2 * kPadding, 8);
    row->setSpacing(kPadding);
    row->addWidget(m_status, 1);
    row->addWidget(m_hotKeyHint);
    return row;
}

void GalleryWindow::createPages()
{
    // removeWidget does not delete, so each page goes to deleteLater. The loop ends when the stack
    // has no first widget, which is at once on the first call.
    while (QWidget *old = m_pages->widget(0)) {
        m_pages->removeWidget(old);
        old->deleteLater(); // a dialog of the page may be running
    }
    for (const PageEntry &entry : kPages) {
        // The title is looked up now, with the translator installed at this moment, which is why a
        // change of language needs new pages.
        auto *page = new Page(Page::tr(entry.title));
        connect(page, &Page::reported, m_status, &QLabel::setText);
        entry.fill(page);
        m_pages->addWidget(page);
    }
}

void GalleryWindow::translate()
{
    for (int index = 0; index < m_pageButtons.size(); ++index)
        m_pageButtons[index]->setText(Page::tr(kPages[index].title));
    m_skinSwitch->cRenameButtons({tr("Light"), tr("Dark")});
    m_status->setText(tr("Signals appear here as they arrive"));
    m_hotKeyHint->setText(tr("Hot key: Ctrl+T switches the skin"));
    cTitleBar()->cSetTitleText(tr("Zintra gallery"));
}

void GalleryWindow::setSkin(SampleSkin::Palette palette)
{
    m_skinSwitch->cSetCheckIndex(palette);
    // Applied before skinChanged goes out, so that receivers already find the new skin. Hidden
    // pages get the signal too, since they stay in the stack.
    SampleSkin::apply(palette);
    for (int index = 0; index < m_pages->count(); ++index)
        emit static_cast<Page *>(m_pages->widget(index))->skinChanged();
}

void GalleryWindow::setLanguage(RUXCustom::Language language)
{
    const bool chinese = language == RUXCustom::Zh_cn;
    m_languageSwitch->cSetCheckIndex(chinese ? 1 : 0);
    SampleSkin::setLanguage(language);
    // Removing first leaves at most one installation, even when Chinese is chosen twice. English
    // needs no translator, being the language of the source texts. All this must precede
    // createPages, which looks its texts up.
    QCoreApplication::removeTranslator(&m_translator);
    if (chinese)
        QCoreApplication::installTranslator(&m_translator);

    // createPages empties the stack and so loses the current index, which is why it is saved here.
    const int current = m_pages->currentIndex();
    createPages();
    translate();
    showPage(current);
}

Page *GalleryWindow::showPage(int index)
{
    for (int i = 0; i < m_pageButtons.size(); ++i) {
        m_pageButtons[i]->cSetStyleSelector(i == index ? "Current" : "MiddleBase");
        m_pageButtons[i]->update();
    }
    m_pages->setCurrentIndex(index);
    return static_cast<Page *>(m_pages->currentWidget());
}

void GalleryWindow::customEvent(QEvent *event)
{
    RUXCustomMainWindow::customEvent(event);
    if (event->type() != RUXHotKeyEvent::EventType)
        return;

    // Any hot key's id is shown, but only kSwitchSkinHotKey acts.
    const int id = static_cast<RUXHotKeyEvent *>(event)->id;
    m_status->setText(QString("RUXHotKeyEvent(%1)").arg(id));
    if (id == kSwitchSkinHotKey)
        setSkin(m_skinSwitch->cCheckedIndex() == 0 ? SampleSkin::Dark : SampleSkin::Light);
}
