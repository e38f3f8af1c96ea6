// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Document.h"
#include "controls/cImageList.h"
#include "reading/DocumentView.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class CommandBar;
class ListView;
class Statusbar;
class cButton;
class frmMonitoring;
class frmSystemDetails;
class frmCompare;
class frmLibrary;

// The program's document window: the menu bar and toolbar, the header panel with the system
// summary, the results list and the status bar. It is the view the readers write into and the
// report reads back from; every command arrives here as a ButtonClick of its command bars.
class frmMain final : public QWidget, public DocumentView, public ShownDocument {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // DocumentView
    void setCaption(const QString& caption) override;
    void setSummaryText(SummaryLine line, const QString& text) override;
    int appendRow(RowKind kind, const QString& name) override;
    void setRowCell(int row, RowText cell, const QString& text) override;
    void setRowValue(int row, const QString& plain) override;
    void appendRows(RowTable&& rows) override;
    void clearRows() override;
    void setStatusText(const QString& text) override;
    void setBusy(bool busy) override;
    void addWarning(const QString& text) override;
    void clearWarnings() override;
    // A passing message in the status bar, beside the warnings, for some seconds.
    void ShowNote(const QString& text);
    QString Note() const { return m_note; }
    void setDetails(SystemDetailList details) override;
    void setDevices(DeviceNames devices) override { m_devices = std::move(devices); }

    // ShownDocument
    QString summaryText(SummaryLine line) const override;
    int rowCount() const override;
    RowKind rowKind(int row) const override;
    QString rowName(int row) const override;
    QString rowText(int row) const override;
    QString rowCell(int row, RowText cell) const override;
    QString rowValue(int row) const override;
    QString shownText(int row, RowText text) const override;
    QString statusText() const override;
    QStringList warnings() const override { return m_warnings; }
    const SystemDetailList& details() const override { return m_details; }
    const DeviceNames* devices() const override { return &m_devices; }

    // The command of a button key, as the menus, the toolbar and the shortcuts choose it.
    void ButtonClick(int index, const cButton& button);
    void CloseDocument();
    // The document shown, as the last finished load or close left it.
    const Document& CurrentDocument() const { return m_document; }
    // Makes what the view now shows the current document (none unless opened), sets the
    // commands that need one and tells the windows that follow it (DocumentChanged).
    void PublishDocument(bool opened);
    // The monitoring window of the document shown: made on first use, then shown again.
    void ShowMonitoring();
    frmMonitoring* MonitoringWindow() const;
    // Several result files side by side, in the compare window: made on first use.
    void ShowCompare(const QStringList& paths);
    frmCompare* CompareWindow() const;
    // The library window, made the first time.
    void ShowLibrary();
    frmLibrary* LibraryWindow() const;
    // The system details of the document shown, in their window: made on first use.
    void ShowDetails();
    frmSystemDetails* DetailsWindow() const;
    // The element made for a drop-down menu on RequestNewInstance.
    CommandBar* AddMainBar();

    std::vector<CommandBar*> MainBar;
    QLabel* picHeader;
    QLabel* lblInfo[7];
    QLabel* lblModel;
    QLabel* lblProcessor;
    QLabel* lblMemory;
    QLabel* lblGraphic;
    QLabel* lblVRAM;
    QLabel* lblOS;
    QLabel* lblApp;
    ListView* ListView1;
    Statusbar* Statusbar1;
    QLabel* imgMainBar;
    cImageList CommandImages;

signals:
    // The document shown changed: a load finished or the document was closed.
    void DocumentChanged(const Document& document);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetupWindow();
    void ApplyColors();
    void CreateHeaderPanel();
    void CreateResultsList();
    void CreateCommandPicture();
    void LoadForm();
    void SetupMainWindow();
    void LayOutControls();
    QLabel* Label(SummaryLine line) const;
    void FitSummary();
    void RestoreLayout();
    void SaveLayout() const;
    QString m_summary[SummaryLineCount];
    int m_busy = 0;
    int m_listWidth = 0;                       // the list's width at the last layout, in pixels
    static constexpr int PropertyWidth = 200;  // the Property column's first width, in pixels
    QPointer<frmMonitoring> m_monitoring;
    QPointer<frmSystemDetails> m_detailsWindow;
    QPointer<frmCompare> m_compare;
    QPointer<frmLibrary> m_library;
    SystemDetailList m_details;
    DeviceNames m_devices;
    // The rows as the loads write them; a finished load shares them with m_document, and the next
    // one starts a table of its own.
    std::shared_ptr<RowTable> m_rows = std::make_shared<RowTable>();
    Document m_document;
    std::vector<bool> m_enabledBeforeBusy;
    QStringList m_warnings;
    QString m_note;
    static constexpr int NoteSeconds = 10;
    void ShowWarningPanel();
    // The kind of each row of ListView1, by position: the list is never sorted or reordered.
    std::vector<RowKind> m_rowKinds;
};
