// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/Prompts.h"

#include <QPointer>
#include <QWidget>

class QProgressDialog;

// The prompt service of the window program: message boxes and the Open and Save As dialogs,
// owned by the window they come from (the active one, else the owner), with the program's title
// as caption. Save As starts in the folder of the last file saved.
class DialogPrompts final : public Prompts::Service {
public:
    explicit DialogPrompts(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    Prompts::Answer message(const QString& text, Prompts::Icon icon, Prompts::Buttons buttons) override;
    QString fileDialog(const Prompts::FileDialogRequest& request) override;
    void progress(const QString& title, qint64 done, qint64 total) override;

    // "Desc (*.a;*.b)|*.a;*.b|..." as the name filters of a file dialog.
    static QStringList NameFilters(const QString& filter);

    // Where the last Save As of this program went; empty before the first.
    static QString LastSaveFolder();

private:
    QWidget* Owner() const;
    QPointer<QWidget> m_owner;
    QPointer<QProgressDialog> m_progress;
};
