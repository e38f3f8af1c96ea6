// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// The one seam through which the program asks the user something or tells them something:
// message boxes and the Open / Save As file dialogs. The window installs a service that shows
// real dialogs; the headless tool installs one that writes to standard error; tests install one
// that records. With nothing installed, messages go to standard error and dialogs answer as if
// cancelled. A service is installed for the thread that installs it.
namespace Prompts {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel };
enum class Answer { Ok, Cancel };

struct FileDialogRequest {
    // OpenMany answers the chosen paths separated by NUL characters, which no path holds;
    // Folder answers a folder.
    enum class Kind { Open, OpenMany, Save, Folder };
    Kind kind = Kind::Open;
    QString title;
    QString filter;         // "Description|*.ext|Description|*.a;*.b" as the callers write it
    QString defaultName;    // the name field's initial text (Save As only)
    QString defaultSuffix;  // appended when the user types a name without an extension
    QString folder;         // where a Save As starts when no file was saved before
};

class Service {
public:
    virtual ~Service() = default;
    // Shows text with the application title as caption; answers which button closed the box.
    virtual Answer message(const QString& text, Icon icon, Buttons buttons) = 0;
    // Shows a modal file dialog; answers the chosen full path, or an empty text when cancelled.
    virtual QString fileDialog(const FileDialogRequest& request) = 0;
    // The progress of a long operation (a file copy): done of total bytes; done == total ends
    // it. Shows nothing unless a service draws it.
    virtual void progress(const QString& /*title*/, qint64 /*done*/, qint64 /*total*/) {}
    // Tells that something failed: the headline first and why under it, in one warning box.
    virtual void failure(const QString& headline, const QStringList& reasons);
};

// The installed service (or the standard-error default).
Service& Current();
// Installs a service; nullptr restores the default. The caller keeps ownership.
void Install(Service* service);

Answer ShowMessage(const QString& text, Icon icon, Buttons buttons = Buttons::Ok);
inline void ShowWarning(const QString& text) { ShowMessage(text, Icon::Warning); }
void ShowFailure(const QString& headline, const QStringList& reasons);

// Installs a service for the lifetime of the guard and restores the previous one after.
class ScopedService {
public:
    explicit ScopedService(Service& service);
    ~ScopedService();
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Service* m_previous;
};

// Holds back the warnings shown while it is installed: the reasons of a failure that the caller
// then tells under its headline (`Failed`), or hands on as they were (`Pass`). Questions and
// dialogs go straight to the service that was installed before.
class HeldWarnings final : public Service {
public:
    HeldWarnings();
    ~HeldWarnings() override;
    HeldWarnings(const HeldWarnings&) = delete;
    HeldWarnings& operator=(const HeldWarnings&) = delete;

    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString fileDialog(const FileDialogRequest& request) override;
    void progress(const QString& title, qint64 done, qint64 total) override;
    void failure(const QString& headline, const QStringList& reasons) override;

    // Uninstalls itself and tells the failure with the warnings held as its reasons.
    void Failed(const QString& headline);
    // Uninstalls itself and shows the warnings held, one by one.
    void Pass();

private:
    Service& Previous() const;
    Service* m_previous;
    bool m_installed = true;
    QStringList m_held;
};

// Turns a message into one line of text: trailing line breaks dropped, inner ones made blanks.
QString OneLine(const QString& text);

// Keeps each message as one line and answers OK; a failure's reasons, then its headline, as on
// standard error. Dialogs answer as if cancelled. For reading on threads of their own.
class CollectingService final : public Service {
public:
    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString fileDialog(const FileDialogRequest& request) override;
    void failure(const QString& headline, const QStringList& reasons) override;
    QStringList lines;
};

// Writes each message as one line to a stream and answers OK; dialogs answer as if cancelled.
// The default service, on standard error, is one of these.
class StreamService final : public Service {
public:
    explicit StreamService(std::FILE* stream) : m_stream(stream) {}
    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString fileDialog(const FileDialogRequest& request) override;
    // The reasons first and the headline last, a line each: a script reads the last line.
    void failure(const QString& headline, const QStringList& reasons) override;

private:
    std::FILE* m_stream;
};

}  // namespace Prompts
