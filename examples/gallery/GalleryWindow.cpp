#include "GalleryWindow.h"

#include "Pages.h"

#include <Zintra/RUXCustom.h>

#include <QBoxLayout>
#include <QStackedLayout>

GalleryWindow::GalleryWindow()
    : m_pages(new QStackedLayout)
{
    cSetStyleSelector("Surface");
    RUXCustom::setMainDialog(this);

    auto *sidebar = new QVBoxLayout;
    sidebar->setContentsMargins(12, 12, 12, 12);
    sidebar->setSpacing(4);
    for (const PageEntry &entry : kPages) {
        RUXCustomPushButton *button = makeButton(Page::tr(entry.title));
        button->setFixedWidth(176);
        connect(button, &QAbstractButton::clicked, this,
                [this, index = m_pages->count()] { showPage(index); });
        sidebar->addWidget(button);
        m_pageButtons.append(button);

        auto *page = new Page(Page::tr(entry.title));
        entry.fill(page);
        m_pages->addWidget(page);
    }
    sidebar->addStretch();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(sidebar);
    row->addLayout(m_pages, 1);
    resize(1120, 660);
    showPage(0);
}

void GalleryWindow::setSkin(SampleSkin::Palette palette)
{
    SampleSkin::apply(palette);
    for (Page *page : findChildren<Page *>())
        emit page->skinChanged();
}

void GalleryWindow::setLanguage(RUXCustom::Language language)
{
    RUXCustom::setLanguage(language);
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
