// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmMain.h"

#include "app/mAppCommon.h"
#include "app/mAppReadMark.h"
#include "controls/ScaleModes.h"
#include "controls/Statusbar.h"
#include "controls/SystemColors.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/listview/ListView.h"
#include "controls/mAlphaIcon.h"
#include "reading/RowTable.h"
#include "reading/ShownNames.h"
#include "system/AppInfo.h"
#include "system/OleColors.h"
#include "ui/FormParts.h"
#include "ui/frmCompare.h"
#include "ui/frmLibrary.h"
#include "ui/frmMonitoring.h"
#include "ui/frmSystemDetails.h"
#include "ui/mAppCommandBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <malloc.h>
#include <algorithm>

namespace {

// Group headings are blue: the list colours its rows by their kind.
OleColor RowColor(RowKind kind) { return kind == RowKind::Group ? OleColors::Blue : OleColors::Default; }

// The rows of the newer files are named by this program, and shown in the window's language;
// an older file's rows are named by the file.
bool NamesMadeHere() { return ResultKinds::RowsNamedHere(mAppReadMark::Document().DocumentKind); }
QString ShownName(RowKind kind, const QString& name, bool made) {
    return ShownRowText(kind, ShownNames::Cell(made, RowText::Name, name));
}

}  // namespace

namespace {

// Design positions are in twips, 15 to a logical pixel.
int Px(int twips) { return twips / 15; }

QFont Tahoma(bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// The local files a drag carries.
// A window of its own brought up in front.
void Present(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    SetupWindow();
    AddMainBar();  // the menu bar
    AddMainBar();  // the toolbar
    CreateHeaderPanel();
    CreateResultsList();
    Statusbar1 = new Statusbar(this);
    Statusbar1->setGeometry(0, Px(7035), Px(7635), Px(345));
    CreateCommandPicture();
    LoadForm();
    RestoreLayout();
}

void frmMain::SetupWindow() {
    setWindowTitle(AppInfo::Title());
    // The designed size is the smallest; the list takes whatever more the user gives.
    setMinimumSize(Px(7635), Px(7380));
    resize(minimumSize());
    setAcceptDrops(true);
    setFont(Tahoma());
    setAutoFillBackground(true);
}

// The window's own colours over the desktop's palette: today's pale blue and pale header on a
// light one, their deep counterparts on a dark one, the text always the palette's.
void frmMain::ApplyColors() {
    const QPalette desktop = QApplication::palette();
    const bool dark = SystemColors::IsDark(desktop);
    QPalette back = desktop;
    back.setColor(QPalette::Window, dark ? QColor(34, 48, 70) : QColor(195, 218, 249));
    setPalette(back);
    picHeader->setPixmap(FormParts::HeaderPicture(desktop));
    QPalette header = desktop;
    header.setColor(QPalette::Window, desktop.color(QPalette::Base));
    header.setColor(QPalette::WindowText, desktop.color(QPalette::Text));
    picHeader->setPalette(header);
}

// The header picture with the seven captions and values of the system summary on it.
void frmMain::CreateHeaderPanel() {
    picHeader = new QLabel(this);
    picHeader->setScaledContents(true);            // as wide as the window
    picHeader->setGeometry(0, Px(735), 613, 120);  // sized to its picture
    picHeader->setAutoFillBackground(true);
    ApplyColors();

    struct Row {
        int top;  // twips
        int info;
        SummaryLine line;
        QLabel** value;
    };
    const Row rows[] = {{105, 6, SummaryLine::Model, &lblModel},   {420, 0, SummaryLine::Processor, &lblProcessor},
                        {630, 2, SummaryLine::Memory, &lblMemory}, {840, 1, SummaryLine::Graphic, &lblGraphic},
                        {1050, 5, SummaryLine::VRAM, &lblVRAM},    {1260, 3, SummaryLine::OS, &lblOS},
                        {1470, 4, SummaryLine::App, &lblApp}};
    for (const Row& row : rows) {
        //: a caption of the system summary, "Processor :"
        QLabel* caption = new QLabel(
            tr("%1 :").arg(QCoreApplication::translate("DocumentView", SummaryCaptionText(row.line))), picHeader);
        caption->setGeometry(Px(210), Px(row.top), Px(1905), Px(225));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(Tahoma(true));
        lblInfo[row.info] = caption;
        QLabel* value = new QLabel(picHeader);
        value->setGeometry(Px(2310), Px(row.top), Px(5160), Px(225));
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setFont(Tahoma(row.value == &lblModel));
        value->setTextFormat(Qt::PlainText);
        *row.value = value;
    }
}

void frmMain::CreateResultsList() {
    ListViewSettings settings;
    settings.View = ListView::ViewReport;
    settings.MultiSelect = true;
    settings.LabelEdit = false;
    settings.FullRowSelect = true;
    settings.AutoArrange = false;
    settings.BorderStyle = ListView::BorderThin;
    settings.HeaderButtons = false;
    settings.HeaderTrackSelect = false;
    settings.HideSelection = false;
    settings.InfoTips = false;
    settings.Font = Tahoma();
    ListView1 = new ListView(this, settings);
    ListView1->setGeometry(Px(105), Px(3885), Px(6315), Px(2430));
}

// The command pictures, a strip the image list is made from; never shown.
void frmMain::CreateCommandPicture() {
    imgMainBar = new QLabel(this);
    imgMainBar->setGeometry(Px(4305), Px(105), Px(1680), Px(240));
    imgMainBar->setPixmap(QPixmap::fromImage(FormParts::PngPicture(QStringLiteral(":/images/commands.png"))));
    imgMainBar->hide();
}

frmMain::~frmMain() { mAppCommandBar::RemoveCommandButtons(*this); }

CommandBar* frmMain::AddMainBar() {
    auto* bar = new CommandBar(this);
    bar->setFont(Tahoma());
    const int index = int(MainBar.size());
    MainBar.push_back(bar);
    connect(bar, &CommandBar::ButtonClick, this, [this, index](const cButton& button) { ButtonClick(index, button); });
    // The recent files as they are when the File menu opens: one may have gone meanwhile.
    connect(bar, &CommandBar::BeforeShowMenu, this, [this](const cCommandBar& menu) {
        if (menu.Key() == QLatin1String("FILEMENU")) mAppCommandBar::UpdateRecentFiles(*this);
    });
    connect(bar, &CommandBar::RequestNewInstance, this, [this](CommandBar*& instance) {
        CommandBar* added = AddMainBar();
        added->setAlign(CommandBar::AlignNone);
        instance = added;
    });
    return bar;
}

void frmMain::LoadForm() {
    mAlphaIcon::SetWindowIcon(this, QStringLiteral("0"), true);
    SetupMainWindow();
}

void frmMain::SetupMainWindow() {
    mAppCommandBar::BuildCommandBars(*this);
    cColumns columns = ListView1->Columns();
    //: a column of the results list: what a line names (a test, a setting)
    columns.Add({}, QStringLiteral("item"), tr("Property"), {},
                ScaleModes::FromPixels(PropertyWidth, ListView1->ScaleMode()));
    //: a column of the results list: a line's value
    columns.Add({}, QStringLiteral("value"), tr("Value"), {}, 1440);
    //: a column of the results list: the unit of a line's value
    columns.Add({}, QStringLiteral("unit"), tr("Unit"), {}, 1440);
    //: a column of the results list: whether a result counts (its state)
    columns.Add({}, QStringLiteral("status"), tr("Status"), {}, 1440);
    columns.Item(QStringLiteral("value")).setAlignment(ListView::ColumnRight);
    columns.Item(QStringLiteral("unit")).setAlignment(ListView::ColumnCentre);
    columns.Item(QStringLiteral("status")).setAlignment(ListView::ColumnCentre);
    // A name wider than its column shows whole in a tool tip.
    ListView1->setLabelTips(true);
    Statusbar1->Initialize();
    Statusbar1->AddPanel(0, 100, 0, Statusbar::AutosizeSpring, tr("Ready"));
}

void frmMain::LayOutControls() {
    if (isMinimized()) return;
    const int width = this->width();
    MainBar[0]->setGeometry(0, 0, width, MainBar[0]->height());
    MainBar[1]->setGeometry(0, MainBar[0]->height(), width, MainBar[1]->height());
    picHeader->move(-1, MainBar[0]->height() + MainBar[1]->height());  // ten twips left of the edge
    picHeader->resize(std::max(picHeader->pixmap().width(), width + 1), picHeader->height());
    FitSummary();
    const int top = picHeader->y() + picHeader->height();
    ListView1->setGeometry(
        0, top, width,
        height() - MainBar[0]->height() - MainBar[1]->height() - picHeader->height() - Statusbar1->height());
    // The Property column takes what the window gains, and gives it back, never below its first
    // width: names are cut there first. The other columns keep the widths the user gave them.
    if (m_listWidth > 0 && ListView1->width() != m_listWidth) {
        cColumn property = ListView1->Columns().Item(1);
        const double change = ScaleModes::FromPixels(ListView1->width() - m_listWidth, ListView1->ScaleMode());
        property.setWidth(
            std::max(ScaleModes::FromPixels(PropertyWidth, ListView1->ScaleMode()), property.Width() + change));
    }
    m_listWidth = ListView1->width();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutControls();
}

void frmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOutControls();
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) ApplyColors();
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) LayOutControls();
}

void frmMain::closeEvent(QCloseEvent* event) {
    SaveLayout();
    // Unloading the main window ends the program, whatever other windows are open.
    event->accept();
    QCoreApplication::quit();
}

void frmMain::ButtonClick(int, const cButton& button) { mAppCommandBar::RunCommand(*this, button.Key()); }

// Size, place and column widths as the user left them, per user.
void frmMain::RestoreLayout() {
    const QSettings settings = AppInfo::Settings();
    if (!restoreGeometry(settings.value(QStringLiteral("main/geometry")).toByteArray())) {
        // The first start: as wide as the toolbar's buttons, where the screen has room (longer
        // captions than English, or a larger scale, would hide the last ones).
        const int available = screen() ? screen()->availableGeometry().width() : width();
        resize(std::clamp(MainBar[1]->IdealSize(), width(), std::max(width(), available)), height());
    }
    const QList<QVariant> widths = settings.value(QStringLiteral("main/columns")).toList();
    cColumns columns = ListView1->Columns();
    // Widths in twips; one wider than the screen is no width a user left.
    const double widest = screen() ? screen()->availableSize().width() * 15.0 : 1e6;
    for (int i = 0; i < int(widths.size()) && i < columns.Count(); ++i)
        if (const double width = widths[i].toDouble(); width > 0 && width <= widest)
            columns.Item(i + 1).setWidth(width);
}

void frmMain::SaveLayout() const {
    QSettings settings = AppInfo::Settings();
    settings.setValue(QStringLiteral("main/geometry"), saveGeometry());
    QList<QVariant> widths;
    cColumns columns = ListView1->Columns();
    for (int i = 1; i <= columns.Count(); ++i) widths << columns.Item(i).Width();
    settings.setValue(QStringLiteral("main/columns"), widths);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// A result file dropped on the window opens in it; several are compared.
void frmMain::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty() || m_busy > 0) return;
    event->acceptProposedAction();
    mAppCommandBar::OpenFiles(*this, files);
}

frmMonitoring* frmMain::MonitoringWindow() const { return m_monitoring; }

void frmMain::ShowMonitoring() {
    if (!m_monitoring) {
        m_monitoring = new frmMonitoring(this);
        connect(this, &frmMain::DocumentChanged, m_monitoring, &frmMonitoring::FollowDocument);
    }
    m_monitoring->ShowDocument(m_document);
    Present(m_monitoring);
}

frmCompare* frmMain::CompareWindow() const { return m_compare; }

void frmMain::ShowCompare(const QStringList& paths) {
    if (!m_compare) m_compare = new frmCompare(this);
    m_compare->ShowFiles(paths);
    Present(m_compare);
}

frmLibrary* frmMain::LibraryWindow() const { return m_library; }

void frmMain::ShowLibrary() {
    if (!m_library) {
        m_library = new frmLibrary(this);
        connect(m_library, &frmLibrary::CompareRequested, this, &frmMain::ShowCompare);
        connect(m_library, &frmLibrary::OpenRequested, this,
                [this](const QString& file) { mAppCommandBar::OpenFiles(*this, {file}); });
        connect(m_library, &frmLibrary::MonitoringRequested, this, [this](const QString& file) {
            mAppCommandBar::OpenFiles(*this, {file});
            if (m_document.isOpen() && m_document.path == file) ShowMonitoring();
        });
    }
    Present(m_library);
}

frmSystemDetails* frmMain::DetailsWindow() const { return m_detailsWindow; }

void frmMain::ShowDetails() {
    if (!m_detailsWindow) {
        m_detailsWindow = new frmSystemDetails(this);
        // An open window follows the document.
        connect(this, &frmMain::DocumentChanged, m_detailsWindow, &frmSystemDetails::ShowDocument);
        m_detailsWindow->ShowDocument(m_document);
    }
    Present(m_detailsWindow);
}

void frmMain::setCaption(const QString& caption) { setWindowTitle(caption); }

void frmMain::setDetails(SystemDetailList details) { m_details = std::move(details); }

void frmMain::CloseDocument() {
    mAppCommon::CloseResultFile(*this);
    PublishDocument(false);
}

void frmMain::PublishDocument(bool opened) {
    Document document;
    if (opened) {
        const DocumentState& state = mAppReadMark::Document();
        document.path = state.DocumentPath;
        document.kind = state.DocumentKind;
        for (const SummaryLine line : SummaryLines) document.summary.at(size_t(line)) = summaryText(line);
        document.rows = m_rows;
        document.detailSections = m_details;
        document.deviceNames = m_devices;
        document.warningTexts = m_warnings;
    }
    m_document = std::move(document);
    mAppCommandBar::UpdateCommandState(*this);
    emit DocumentChanged(m_document);
    // Every file opened joins the library, unless the user said otherwise in Options.
    if (opened && AppInfo::Settings().value(QStringLiteral("library/addOpened"), true).toBool()) {
        if (m_library)
            m_library->AddFile(m_document.path);
        else
            frmLibrary::AddFileLater(m_document.path);
    }
}

// ---- the view over the controls ----

QLabel* frmMain::Label(SummaryLine line) const {
    switch (line) {
        case SummaryLine::Model: return lblModel;
        case SummaryLine::Processor: return lblProcessor;
        case SummaryLine::Memory: return lblMemory;
        case SummaryLine::Graphic: return lblGraphic;
        case SummaryLine::VRAM: return lblVRAM;
        case SummaryLine::OS: return lblOS;
        case SummaryLine::App: return lblApp;
    }
    return lblApp;
}

void frmMain::setSummaryText(SummaryLine line, const QString& text) {
    m_summary[static_cast<int>(line)] = text;
    FitSummary();
}
QString frmMain::summaryText(SummaryLine line) const { return m_summary[static_cast<int>(line)]; }

// Each value as wide as the window allows; one still too long ends in an ellipsis and shows
// whole in its tool tip.
void frmMain::FitSummary() {
    for (const SummaryLine line : SummaryLines) {
        QLabel* label = Label(line);
        label->resize(std::max(Px(5160), picHeader->width() - label->x() - Px(210)), label->height());
        const QString& full = m_summary[static_cast<int>(line)];
        const QString shown = label->fontMetrics().elidedText(full, Qt::ElideRight, label->width());
        label->setText(shown);
        label->setToolTip(shown == full ? QString() : full);
    }
}

int frmMain::appendRow(RowKind kind, const QString& name) {
    m_rows->appendRow(kind, name);
    cListItem item = ListView1->ListItems().Add({}, {}, ShownName(kind, name, NamesMadeHere()));
    if (kind == RowKind::Group) item.setForeColor(RowColor(kind));
    m_rowKinds.push_back(kind);
    return item.Index() - 1;
}

void frmMain::setRowCell(int row, RowText cell, const QString& text) {
    m_rows->setRowCell(row, cell, text);
    ListView1->ListItems().Item(row + 1).SubItems().Item(int(cell)).setCaption(
        ShownNames::Cell(NamesMadeHere(), cell, text));
}

// A whole list at once: one change of the list, not one per row.
void frmMain::appendRows(RowTable&& rows) {
    const bool made = NamesMadeHere();
    ListView1->AppendRows(rows.rowCount(), [&](int i, pcListItem& row) {
        row.foreColor = RowColor(rows.rowKind(i));
        row.texts.assign(ShownName(rows.rowKind(i), rows.rowName(i), made), rows.rowValue(i),
                         {ShownNames::Cell(made, RowText::Value, rows.rowCell(i, RowText::Value)),
                          rows.rowCell(i, RowText::Unit), rows.rowCell(i, RowText::Status)});
    });
    for (int i = 0; i < rows.rowCount(); ++i) m_rowKinds.push_back(rows.rowKind(i));
    if (m_rows->rowCount() == 0)
        *m_rows = std::move(rows);
    else
        m_rows->appendRows(std::move(rows));
}

// The plain value rides in the row's tag.
void frmMain::setRowValue(int row, const QString& plain) {
    m_rows->setRowValue(row, plain);
    ListView1->ListItems().Item(row + 1).setTag(plain);
}

QString frmMain::rowValue(int row) const { return ListView1->ListItems().Item(row + 1).Tag(); }

void frmMain::clearRows() {
    ListView1->ListItems().Clear();
    m_rowKinds = {};
    // A published document keeps its rows; the next load writes a table of its own.
    m_rows = std::make_shared<RowTable>();
    // The memory of a long list goes back to the system, not only to the heap.
    malloc_trim(0);
}

int frmMain::rowCount() const { return ListView1->ListItems().Count(); }
// What the file says, in English; the list shows it in the window's language (shownText).
QString frmMain::rowText(int row) const { return m_rows->rowText(row); }

RowKind frmMain::rowKind(int row) const {
    return row >= 0 && size_t(row) < m_rowKinds.size() ? m_rowKinds[size_t(row)] : RowKind::Group;
}

QString frmMain::rowName(int row) const { return m_rows->rowName(row); }

QString frmMain::rowCell(int row, RowText cell) const { return m_rows->rowCell(row, cell); }

QString frmMain::shownText(int row, RowText text) const {
    const cListItem item = ListView1->ListItems().Item(row + 1);
    if (text == RowText::Name) {
        const QString shown = item.Text();
        return rowKind(row) == RowKind::Result ? shown.mid(ShownRowText(RowKind::Result, {}).size()) : shown;
    }
    return text == RowText::Plain ? rowValue(row) : item.SubItems().Item(int(text)).Caption();
}

void frmMain::setStatusText(const QString& text) { Statusbar1->setPanelText(1, text); }
QString frmMain::statusText() const { return Statusbar1->PanelText(1); }

// Warnings (and a passing note) go in a panel of their own beside the path, there only while
// there are any.
void frmMain::ShowWarningPanel() {
    QStringList shown = m_warnings;
    if (!m_note.isEmpty()) shown << m_note;
    if (shown.isEmpty()) {
        if (Statusbar1->PanelCount() >= 2) Statusbar1->RemovePanel(2);
        return;
    }
    if (Statusbar1->PanelCount() < 2) Statusbar1->AddPanel(Statusbar::StyleSunken, 0, 0, Statusbar::AutosizeContents);
    for (QString& line : shown) line = ShownNames::Message(line);
    Statusbar1->setPanelText(2, shown.join(QStringLiteral("; ")));
    Statusbar1->setPanelTipText(2, shown.join(u'\n'));
}

void frmMain::addWarning(const QString& text) {
    m_warnings << text;
    ShowWarningPanel();
}

void frmMain::clearWarnings() {
    m_warnings.clear();
    ShowWarningPanel();
}

void frmMain::ShowNote(const QString& text) {
    m_note = text;
    ShowWarningPanel();
    QTimer::singleShot(NoteSeconds * 1000, this, [this, text] {
        if (m_note != text) return;  // a later note stays its own time
        m_note.clear();
        ShowWarningPanel();
    });
}

// While a file is read the window keeps painting (the archive's reading lets events through), but
// nothing may start another read or use the document half read: those commands wait.
void frmMain::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_busy++ == 0) m_enabledBeforeBusy = mAppCommandBar::SetReadingCommands(*this, false);
    } else if (m_busy > 0) {
        QApplication::restoreOverrideCursor();
        if (--m_busy == 0) mAppCommandBar::SetReadingCommands(*this, true, m_enabledBeforeBusy);
    }
}
