#pragma once

#include "Page.h"

#include <SampleSkin.h>

class QStackedLayout;

class GalleryWindow : public RUXCustomWidget
{
    Q_OBJECT

public:
    GalleryWindow();

    void setSkin(SampleSkin::Palette palette);
    void setLanguage(RUXCustom::Language language);
    Page *showPage(int index);

private:
    QStackedLayout *m_pages;
    QVector<RUXCustomPushButton *> m_pageButtons;
};
