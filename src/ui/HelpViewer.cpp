// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpViewer.h"

#include "controls/SystemColors.h"

#include "controls/mAlphaIcon.h"
#include "system/AppInfo.h"
#include "system/ChmFile.h"
#include "system/mShellObj.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A guarded pointer: the window deletes itself when closed (WA_DeleteOnClose), and the pointer
// then reads null, so the next Open builds a new window instead of using a destroyed one.
QPointer<HelpViewer> g_viewer;

// Gives every topic path exactly one leading slash under the "chm:" scheme: "html/a.htm" and
// "/html/a.htm" both become "chm:/html/a.htm". MarkTopic adds the same slash to contents entries
// before comparing, so the two sides match.
QUrl TopicUrl(const QString& path) {
    return QUrl(QStringLiteral("chm:") + (path.startsWith(u'/') ? path : u'/' + path));
}

// Depth-first, in the sitemap's order. A null parent makes a top-level item. Each entry's page
// path rides in UserRole for the activation handler. Entries without a page (headings only) keep
// an empty path, and that handler skips them.
void AddEntries(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<SitemapEntry>& entries) {
    for (const SitemapEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, entry.name);
        item->setToolTip(0, entry.name);  // whole, where the pane is too narrow
        item->setData(0, Qt::UserRole, entry.local);
        AddEntries(item, tree, entry.children);
    }
}

// A keyword's sub-entries under it, indented ("Compare", then "    Baseline").
void AddIndex(QListWidget* list, const std::vector<SitemapEntry>& entries, int depth = 0) {
    for (const SitemapEntry& entry : entries) {
        // The indentation is part of the item's text. The keyword filter trims both sides before
        // comparing, so the leading spaces never stop a match.
        auto* item = new QListWidgetItem(QString(depth * 4, u' ') + entry.name, list);
        item->setData(Qt::UserRole, entry.local);
        AddIndex(list, entry.children, depth + 1);
    }
}

}  // namespace

namespace {

// The pages are written for a light page; on a dark palette their colours follow it, the
// headings and lines kept blue but light enough to read.
QString DarkPageStyle(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor heading = SystemColors::Readable(QColor(0x1f, 0x4e, 0x9c), base);
    const QColor link = SystemColors::Readable(palette.color(QPalette::Link), base);
    // Appended after the page's own stylesheet by loadResource, so these rules come later in the
    // cascade and override equal-specificity ones. %4 fills both border colours, headings' and
    // cells'.
    return QStringLiteral(
               "\nbody { color: %1; background: %2; }\nh1, h2 { color: %3; border-color: %4; }\n"
               "code, pre { background: %5; }\ntd, th { border-color: %4; }\na { color: %6; }\n")
        .arg(palette.color(QPalette::Text).name(), base.name(), heading.name(), palette.color(QPalette::Mid).name(),
             palette.color(QPalette::AlternateBase).name(), link.name());
}

}  // namespace

// Only "chm:" URLs, and relative ones with no scheme, are read from the file, by path. An empty
// read returns a null QVariant, which the browser treats as a missing resource. Pages and
// stylesheets are decoded as UTF-8 text, and stylesheets get the dark rules on a dark palette.
// Anything else (pictures) goes back as raw bytes. Before a file is set, every URL goes to
// QTextBrowser's own loader.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (m_file && (name.scheme() == QLatin1String("chm") || name.scheme().isEmpty())) {
        const QByteArray bytes = m_file->Read(name.path());
        if (bytes.isEmpty()) return {};
        if (type == QTextDocument::StyleSheetResource && SystemColors::IsDark(palette()))
            return QString::fromUtf8(bytes) + DarkPageStyle(palette());
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    return QTextBrowser::loadResource(type, name);
}

// Null when no window has been opened, or after the last one was closed.
HelpViewer* HelpViewer::Instance() { return g_viewer; }

HelpViewer* HelpViewer::Open(const QString& helpFile) {
    if (!g_viewer) g_viewer = new HelpViewer;
    // Reloads only for another file, so reopening the same file keeps the page, history and search
    // shown.
    const bool load = !g_viewer->m_file || g_viewer->m_file->Path() != helpFile;
    if (load) g_viewer->Load(helpFile);
    g_viewer->show();
    // After show, so the layout has the window's real size when FitContents reads the splitter's
    // width.
    if (load) g_viewer->FitContents();
    // Raising and activating bring an existing window forward when it was already open behind
    // others.
    g_viewer->raise();
    g_viewer->activateWindow();
    return g_viewer;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    // Deleted on close, which resets g_viewer.
    setAttribute(Qt::WA_DeleteOnClose);
    //: the window title: the program's name, then "Help"
    setWindowTitle(tr("%1 Help").arg(AppInfo::Title()));
    resize(820, 560);

    // The tab order is fixed: 0 is Contents, 1 is Index and 2 is Search. The focus handler, Load's
    // visibility call, ShowContents and ShowSearch all use these numbers.
    tabs = new QTabWidget;
    contents = new QTreeWidget;
    contents->setHeaderHidden(true);
    //: a tab of the help window: the table of contents
    tabs->addTab(contents, tr("Contents"));

    auto* indexPage = new QWidget;
    indexFilter = new QLineEdit;
    indexFilter->setPlaceholderText(tr("Type the keyword to find"));
    index = new QListWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(index);
    //: a tab of the help window: the keywords of the help file, A to Z
    tabs->addTab(indexPage, tr("Index"));

    auto* searchPage = new QWidget;
    searchText = new QLineEdit;
    searchText->setPlaceholderText(tr("Type the words to search for"));
    auto* searchButton = new QPushButton(tr("List Topics"));
    searchResults = new QListWidget;
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchText);
    searchRow->addWidget(searchButton);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(searchResults);
    //: a tab of the help window: a search of the pages' words (a noun)
    tabs->addTab(searchPage, tr("Search"));

    topic = new HelpBrowser(this);
    // The browser does not follow clicks itself. anchorClicked reaches FollowLink, which keeps
    // file links inside and sends others to the desktop.
    topic->setOpenLinks(false);
    splitter = new QSplitter;
    splitter->addWidget(tabs);
    splitter->addWidget(topic);
    // The page takes the width a resize adds; the tabs' pane has no stretch.
    splitter->setStretchFactor(1, 3);

    toolbar = new QToolBar;
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    backAction =
        toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), topic, &QTextBrowser::backward);
    forwardAction = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), topic,
                                       &QTextBrowser::forward);
    homeAction =
        toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"), this, &HelpViewer::ShowHome);
    backAction->setShortcut(QKeySequence::Back);
    forwardAction->setShortcut(QKeySequence::Forward);
    // Both start disabled. The backwardAvailable and forwardAvailable signals enable them as the
    // history grows.
    backAction->setEnabled(false);
    forwardAction->setEnabled(false);
    connect(topic, &QTextBrowser::backwardAvailable, backAction, &QAction::setEnabled);
    connect(topic, &QTextBrowser::forwardAvailable, forwardAction, &QAction::setEnabled);
    // Any change of page (a link, Back, Forward, a search hit, Home) re-selects the matching
    // contents entry.
    connect(topic, &QTextBrowser::sourceChanged, this, &HelpViewer::MarkTopic);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolbar);
    layout->addWidget(splitter);

    // Closed as a help window is: Esc, or Ctrl+W.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    mAlphaIcon::SetWindowIcon(this, QStringLiteral("0"), false);

    connect(contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString local = item->data(0, Qt::UserRole).toString();
        if (!local.isEmpty()) ShowTopic(local);
    });
    // Connecting a signal to a signal re-emits it, so a single click opens a topic as a double
    // click or Enter does.
    connect(contents, &QTreeWidget::itemClicked, contents, &QTreeWidget::itemActivated);
    connect(index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toString()); });
    connect(index, &QListWidget::itemClicked, index, &QListWidget::itemActivated);
    // Enter in the keyword field opens the entry it found.
    connect(indexFilter, &QLineEdit::returnPressed, this, [this] {
        // The current item is the one the keyword filter just selected, so Enter opens the first
        // match.
        if (QListWidgetItem* item = index->currentItem()) emit index->itemActivated(item);
    });
    connect(indexFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Selects the first keyword whose trimmed text starts with the trimmed input,
        // case-insensitively. Typing "base" over "Compare", "    Baseline" selects row 1. Empty
        // input matches row 0. No match leaves the previous selection as it was.
        for (int i = 0; i < index->count(); ++i)
            if (index->item(i)->text().trimmed().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
                index->setCurrentRow(i);
                break;
            }
    });
    // The field of a tab takes the keys as soon as the tab shows.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // 1 is the Index tab and 2 is Search; the Contents tab has no field.
        if (tab == 1) indexFilter->setFocus();
        if (tab == 2) searchText->setFocus();
    });
    connect(searchButton, &QPushButton::clicked, this, [this] { Search(searchText->text()); });
    connect(searchText, &QLineEdit::returnPressed, this, [this] { Search(searchText->text()); });
    connect(searchResults, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString path = item->data(Qt::UserRole).toString();
        // The "No topics found." row has no path and is skipped.
        if (path.isEmpty()) return;
        ShowTopic(path);
        // The words are marked after ShowTopic, because ShowTopic clears the marks of the page
        // before it.
        MarkWords(searchText->text());
    });
    connect(searchResults, &QListWidget::itemClicked, searchResults, &QListWidget::itemActivated);
    connect(topic, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
}

// Defined here, where ChmFile is a complete type, so the unique_ptr can destroy it; the header
// only declares ChmFile.
HelpViewer::~HelpViewer() = default;

bool HelpViewer::FileIsOpen() const { return m_file && m_file->IsOpen(); }

void HelpViewer::FitContents() {
    // Zero when the file has no contents or was not opened: the splitter keeps its sizes.
    if (m_contentsWidth <= 0) return;
    layout()->activate();
    const int total = splitter->width();
    // The measured width, capped at two fifths of the splitter; the page gets the rest, at least
    // one pixel. With a total of 800, a width of 250 gives 250 and 550, and one of 400 gives 320
    // and 480.
    const int left = qMin(m_contentsWidth, total * 2 / 5);
    splitter->setSizes({left, qMax(1, total - left)});
}

void HelpViewer::Load(const QString& helpFile) {
    m_file = std::make_unique<ChmFile>(helpFile);
    // The assignment above destroyed the previous file, so the browser's raw pointer is replaced
    // at once. m_file keeps ownership.
    topic->setFile(m_file.get());
    // Every pane is emptied before the open is checked, so a file that fails shows nothing of the
    // previous one.
    contents->clear();
    m_contentsWidth = 0;
    index->clear();
    searchResults->clear();
    if (!m_file->IsOpen()) {
        topic->setHtml(tr("<p>The help file <b>%1</b> cannot be opened.</p>").arg(helpFile.toHtmlEscaped()));
        return;
    }
    if (!m_file->ContentsFile().isEmpty()) {
        AddEntries(nullptr, contents, ParseSitemap(m_file->Read(m_file->ContentsFile())));
        contents->expandAll();
        // The pane as wide as its longest title, up to two fifths of the window.
        const QFontMetrics metrics(contents->font());
        int longest = 0;
        for (QTreeWidgetItemIterator it(contents); *it; ++it) {
            // One indentation step for the root decoration, plus one for each ancestor. With an
            // indentation of 20 and decorated roots, a second-level title 150 pixels wide needs 2
            // × 20 + 150 = 190.
            int depth = contents->rootIsDecorated() ? 1 : 0;
            for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
            longest = qMax(longest, depth * contents->indentation() + metrics.horizontalAdvance((*it)->text(0)));
        }
        // Padding, the frames, the scroll bar and the tab frame are added to the longest title.
        m_contentsWidth = longest + 16 + 2 * contents->frameWidth() +
                          contents->verticalScrollBar()->sizeHint().width() +
                          2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    }
    const bool hasIndex = !m_file->IndexFile().isEmpty();
    if (hasIndex) AddIndex(index, ParseSitemap(m_file->Read(m_file->IndexFile())));
    // Hidden, not removed, so the tab numbers 1 and 2 stay valid.
    tabs->setTabVisible(1, hasIndex && index->count() > 0);
}

void HelpViewer::ShowContents() {
    tabs->setCurrentIndex(0);
    // The home page only when nothing is shown yet, so an open page stays.
    if (CurrentTopic().isEmpty()) ShowHome();
}

void HelpViewer::ShowSearch() {
    tabs->setCurrentIndex(2);
    searchText->setFocus();
    if (CurrentTopic().isEmpty()) ShowHome();
}

void HelpViewer::ShowTopic(const QString& path) {
    if (!m_file || !m_file->IsOpen() || path.isEmpty()) return;
    // Marks belong to the current document's cursors and are cleared before another page loads.
    topic->setExtraSelections({});
    topic->setSource(TopicUrl(path));
}

// The words searched for marked in the page shown, as the found text of an editor is, and the
// first of them scrolled into sight.
void HelpViewer::MarkWords(const QString& words) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat format;
    format.setBackground(palette().color(QPalette::Highlight));
    format.setForeground(palette().color(QPalette::HighlightedText));
    // Split on whitespace; an empty input gives no marks, and the existing ones are cleared.
    for (const QString& word : words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // At the beginnings of the page's words, as the search finds them.
        const QRegularExpression start(QStringLiteral("\\b") + QRegularExpression::escape(word),
                                       QRegularExpression::CaseInsensitiveOption);
        // The "\b" before the escaped word matches only word beginnings: "base" marks "Baseline"
        // but not "database". Each find continues after the previous match.
        for (QTextCursor found = topic->document()->find(start); !found.isNull();
             found = topic->document()->find(start, found))
            marks.push_back({found, format});
    }
    // Marks are gathered word by word. Sorting by position puts them in page order, so the first
    // one scrolled to is the earliest on the page, and MarkedWords lists them in that order.
    std::sort(marks.begin(), marks.end(), [](const QTextEdit::ExtraSelection& a, const QTextEdit::ExtraSelection& b) {
        return a.cursor.position() < b.cursor.position();
    });
    topic->setExtraSelections(marks);
    if (!marks.isEmpty()) {
        QTextCursor first = marks.front().cursor;
        // Collapsing the selection moves the cursor without showing a selection over the mark;
        // ensureCursorVisible then scrolls it into view.
        first.clearSelection();
        topic->setTextCursor(first);
        topic->ensureCursorVisible();
    }
}

QStringList HelpViewer::MarkedWords() const {
    QStringList marked;
    // The page's own text of each mark, in its case, in page order.
    for (const QTextEdit::ExtraSelection& mark : topic->extraSelections()) marked << mark.cursor.selectedText();
    return marked;
}

QString HelpViewer::CurrentTopic() const {
    const QUrl source = topic->source();
    // The source's path only, such as "/html/page.htm". Empty when no page has been set.
    return source.isEmpty() ? QString() : source.path();
}

void HelpViewer::Search(const QString& words) {
    // The words are put into the field so a search started from outside the window shows them.
    searchText->setText(words);
    searchResults->clear();
    if (!m_file || !m_file->IsOpen()) return;
    for (const SearchHit& hit : SearchPages(*m_file, words)) {
        auto* item = new QListWidgetItem(hit.title, searchResults);
        item->setData(Qt::UserRole, hit.path);
    }
    // "No topics found." appears only for non-blank words. It has no flags, so it cannot be
    // selected or activated.
    if (searchResults->count() == 0 && !words.trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(tr("No topics found."), searchResults);
        none->setFlags(Qt::NoItemFlags);
    } else if (searchResults->count() > 0) {
        // The first hit at once, as if chosen.
        searchResults->setCurrentRow(0);
        ShowTopic(searchResults->item(0)->data(Qt::UserRole).toString());
        MarkWords(words);
    }
}

void HelpViewer::ShowHome() {
    if (!m_file || !m_file->IsOpen()) return;
    QString first = m_file->DefaultTopic();
    if (first.isEmpty() && contents->topLevelItemCount() > 0)
        first = contents->topLevelItem(0)->data(0, Qt::UserRole).toString();
    ShowTopic(first);
}

void HelpViewer::MarkTopic(const QUrl& source) {
    const QString shown = source.path();
    QTreeWidgetItemIterator it(contents);
    for (; *it; ++it) {
        QString local = (*it)->data(0, Qt::UserRole).toString();
        // Normalised as TopicUrl does, so "html/a.htm" in the sitemap matches the shown path
        // "/html/a.htm". The first match in tree order wins.
        if (!local.startsWith(u'/')) local.prepend(u'/');
        if (local == shown) {
            contents->setCurrentItem(*it);
            contents->scrollToItem(*it);
            return;
        }
    }
    // A page missing from the contents leaves no entry selected.
    contents->setCurrentItem(nullptr);
}

void HelpViewer::FollowLink(const QUrl& link) {
    // Relative links are resolved against the page shown: "b.htm" from "chm:/html/a.htm" gives
    // "chm:/html/b.htm". setSource then adds it to Back's history.
    const QUrl target = topic->source().resolved(link);
    if (target.scheme() == QLatin1String("chm")) {
        topic->setExtraSelections({});
        topic->setSource(target);
        return;
    }
    // Links with any other scheme are handed to the desktop shell, as written in the page.
    mShellObj::ShellOpen(link.toString(), QString(), QString(), mShellObj::SW_SHOWNORMAL);
}
