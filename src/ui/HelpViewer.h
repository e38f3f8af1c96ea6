// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include <memory>

class ChmFile;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class QSplitter;
class QToolBar;
class QAction;

// Shows the pages of a compiled help file; links between pages stay inside the file, others go
// to the desktop.
class HelpBrowser final : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void setFile(const ChmFile* file) { m_file = file; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmFile* m_file = nullptr;
};

// The help window of the program: the table of contents (marking the page shown), the index
// and a search beside the page shown, with Back, Forward and Home above. Esc and Ctrl+W close
// it. There is one per process; later calls reuse it.
class HelpViewer final : public QWidget {
    Q_OBJECT

public:
    // The window, opened on helpFile (made the first time, reopened when the file differs).
    static HelpViewer* Open(const QString& helpFile);
    static HelpViewer* Instance();
    ~HelpViewer() override;

    void ShowContents();
    void ShowSearch();
    // A page of the file, "/html/page.htm".
    void ShowTopic(const QString& path);
    // The file's first page.
    void ShowHome();
    // Lists the pages with the words and shows the first, the words marked in it.
    void Search(const QString& words);
    QString CurrentTopic() const;
    // The texts marked in the page shown.
    QStringList MarkedWords() const;
    bool FileIsOpen() const;

    QTabWidget* tabs = nullptr;
    QTreeWidget* contents = nullptr;
    QLineEdit* indexFilter = nullptr;
    QListWidget* index = nullptr;
    QLineEdit* searchText = nullptr;
    QListWidget* searchResults = nullptr;
    HelpBrowser* topic = nullptr;
    QToolBar* toolbar = nullptr;
    QSplitter* splitter = nullptr;
    QAction* backAction = nullptr;
    QAction* forwardAction = nullptr;
    QAction* homeAction = nullptr;

private:
    HelpViewer();
    void Load(const QString& helpFile);
    // Gives the contents pane the width of its longest title (up to two fifths of the window).
    void FitContents();
    void FollowLink(const QUrl& link);
    void MarkWords(const QString& words);
    // Selects the contents entry of the page shown.
    void MarkTopic(const QUrl& source);

    std::unique_ptr<ChmFile> m_file;
    int m_contentsWidth = 0;
};
