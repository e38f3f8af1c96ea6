// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogPrompts.h"

#include "reading/ShownNames.h"
#include "system/AppInfo.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>

namespace {
// Settings key under which fileDialog stores the folder of the last Save As and LastSaveFolder
// reads it back.
const QString LastFolderKey = QStringLiteral("dialogs/saveFolder");
}

QWidget* DialogPrompts::Owner() const {
    // A dialog from the monitoring window stays over it instead of raising the main window.
    if (QWidget* active = QApplication::activeWindow(); active && active->windowType() != Qt::Popup) return active;
    return m_owner;
}

QString DialogPrompts::LastSaveFolder() {
    const QString folder = QSettings().value(LastFolderKey).toString();
    // A remembered folder that no longer exists is dropped, so Save As falls back to the request's
    // folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

Prompts::Answer DialogPrompts::message(const QString& text, Prompts::Icon icon, Prompts::Buttons buttons) {
    QMessageBox box(Owner());
    box.setWindowTitle(AppInfo::Title());
    // What reading a file told, in the window's language.
    QString shown = ShownNames::Message(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setText(shown);
    switch (icon) {
        case Prompts::Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Prompts::Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Prompts::Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Prompts::Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Prompts::Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Any Buttons value other than OkCancel shows Ok alone; Ok is the default button, so Enter
    // accepts.
    box.setStandardButtons(buttons == Prompts::Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                 : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Anything other than Ok, including closing the box, counts as Cancel.
    return box.exec() == QMessageBox::Ok ? Prompts::Answer::Ok : Prompts::Answer::Cancel;
}

QStringList DialogPrompts::NameFilters(const QString& filter) {
    // Parts alternate between description and patterns: "CSV|*.csv;*.txt|All|*" gives "CSV (*.csv
    // *.txt)" and "All (*)". The i + 1 bound drops a trailing description that has no patterns.
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

QString DialogPrompts::fileDialog(const Prompts::FileDialogRequest& request) {
    QFileDialog dialog(Owner(), request.title);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The descriptions already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = NameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without an extension gets the one of the filter chosen.
    if (request.kind == Prompts::FileDialogRequest::Kind::Save) {
        // Takes the first "*.ext" in the chosen filter, so "Text (*.txt *.csv)" sets the suffix
        // "txt". A filter like "All (*)" has no "*." and keeps the previous suffix.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
            const qsizetype star = chosen.indexOf(QLatin1String("*."));
            if (star < 0) return;
            qsizetype end = star + 2;
            while (end < chosen.size() &&
                   (chosen.at(end).isLetterOrNumber() || chosen.at(end) == u'-' || chosen.at(end) == u'_'))
                ++end;
            if (end > star + 2) dialog.setDefaultSuffix(chosen.mid(star + 2, end - star - 2));
        });
    }
    if (request.kind == Prompts::FileDialogRequest::Kind::Folder) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else if (request.kind != Prompts::FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.kind == Prompts::FileDialogRequest::Kind::OpenMany ? QFileDialog::ExistingFiles
                                                                                      : QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The remembered folder comes before request.folder; when both are empty, the dialog's own
        // starting folder is used.
        const QString folder = LastSaveFolder().isEmpty() ? request.folder : LastSaveFolder();
        if (!folder.isEmpty()) dialog.setDirectory(folder);
        dialog.selectFile(request.defaultName);
    }
    // Cancel, or an accepted dialog with no selection, answers an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (request.kind == Prompts::FileDialogRequest::Kind::Save)
        QSettings().setValue(LastFolderKey, QFileInfo(dialog.selectedFiles().first()).absolutePath());
    // Several files come back joined by NUL characters, which cannot occur in a file name.
    if (request.kind == Prompts::FileDialogRequest::Kind::OpenMany) return dialog.selectedFiles().join(QChar(0));
    return dialog.selectedFiles().first();
}

void DialogPrompts::progress(const QString& title, qint64 done, qint64 total) {
    // Reaching total ends the run: the dialog is released, and the next call below total starts a
    // new one.
    if (done >= total) {
        if (m_progress) m_progress->deleteLater();
        m_progress = nullptr;
        return;
    }
    if (!m_progress) {
        // The empty cancel text gives the dialog no cancel button, and the 500 ms minimum duration
        // keeps quick operations from showing it at all.
        m_progress = new QProgressDialog(title, QString(), 0, 1000, Owner());
        m_progress->setWindowTitle(AppInfo::Title());
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(500);
    }
    // Scaled to 0 to 1000 so that large byte counts fit the dialog's int range: 25 of 200 gives
    // 125, and a total of 0 shows 0.
    m_progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
    // Processing events lets the dialog appear and repaint while the caller's loop keeps the
    // thread busy.
    QApplication::processEvents();
}
