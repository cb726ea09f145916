#pragma once

#include "Page.h"

#include <SampleSkin.h>
#include <Zintra/RUXCustomMainWindow.h>

#include <QTranslator>

class QStackedLayout;
class RUXCustomSwitchButton;

/// The pages, a side bar to choose among them and to switch skin and language, and a status line.
class GalleryWindow : public RUXCustomMainWindow
{
    Q_OBJECT

public:
    GalleryWindow();

    void setSkin(SampleSkin::Palette palette);
    /// Builds the pages anew, so that their code need not know about language changes.
    void setLanguage(RUXCustom::Language language);
    /// Takes an index into kPages.
    Page *showPage(int index);

protected:
    void customEvent(QEvent *event) override;

private:
    QLayout *createSideBar();
    QLayout *createStatusLine();
    void createPages();
    void translate();

    QTranslator m_translator;
    QStackedLayout *m_pages;
    QVector<RUXCustomPushButton *> m_pageButtons;
    RUXCustomSwitchButton *m_skinSwitch = nullptr;
    RUXCustomSwitchButton *m_languageSwitch = nullptr;
    RUXCustomLabel *m_status = nullptr;
    RUXCustomLabel *m_hotKeyHint = nullptr;
};
