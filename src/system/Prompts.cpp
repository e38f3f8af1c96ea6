// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Prompts.h"

#include "system/mFileObj.h"

namespace Prompts {
namespace {

// What Current answers on a thread with no service installed.
StreamService g_default(stderr);
// Per thread: the headless tool reads files on several threads, each telling its own messages.
thread_local Service* g_current = nullptr;

}  // namespace

Answer StreamService::message(const QString& text, Icon, Buttons) {
    // File names in the text go out as the bytes they are.
    const QByteArray line = mFileObj::NativePath(OneLine(text)) + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_stream);
    // Flushed after each line, so a message shows at once even when the stream is buffered.
    std::fflush(m_stream);
    return Answer::Ok;
}

QString StreamService::fileDialog(const FileDialogRequest&) { return {}; }

void StreamService::failure(const QString& headline, const QStringList& reasons) {
    // The reasons first and the headline last.
    for (const QString& reason : reasons) message(reason, Icon::Warning, Buttons::Ok);
    message(headline, Icon::Warning, Buttons::Ok);
}

// Joins all into one warning: the headline, a blank line, then each reason on its own line with
// its trailing breaks dropped; "Save failed" with {"Disk full\n", "Try again"} gives "Save
// failed\n\nDisk full\nTry again".
void Service::failure(const QString& headline, const QStringList& reasons) {
    QString text = headline;
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        QString reason = reasons[i];
        while (reason.endsWith(u'\n') || reason.endsWith(u'\r')) reason.chop(1);
        text += (i == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n")) + reason;
    }
    message(text, Icon::Warning, Buttons::Ok);
}

void ShowFailure(const QString& headline, const QStringList& reasons) { Current().failure(headline, reasons); }

// Installs itself at once, remembering the service it replaces.
HeldWarnings::HeldWarnings() : m_previous(g_current) { g_current = this; }

HeldWarnings::~HeldWarnings() {
    // Neither Failed nor Pass was called: the held warnings are shown as they were.
    if (m_installed) Pass();
}

Service& HeldWarnings::Previous() const { return m_previous ? *m_previous : g_default; }

Answer HeldWarnings::message(const QString& text, Icon icon, Buttons buttons) {
    // Only plain warnings with an OK button are held; questions and other boxes go on at once.
    if (icon != Icon::Warning || buttons != Buttons::Ok) return Previous().message(text, icon, buttons);
    m_held << text;
    return Answer::Ok;
}

QString HeldWarnings::fileDialog(const FileDialogRequest& request) { return Previous().fileDialog(request); }

void HeldWarnings::progress(const QString& title, qint64 done, qint64 total) {
    Previous().progress(title, done, total);
}

void HeldWarnings::failure(const QString& headline, const QStringList& reasons) {
    // A failure inside one held: its headline and reasons become reasons of the outer one.
    m_held << reasons << headline;
}

void HeldWarnings::Failed(const QString& headline) {
    // Uninstalled before telling, so the failure reaches the previous service and does not come
    // back here.
    g_current = m_previous;
    m_installed = false;
    Previous().failure(headline, m_held);
}

void HeldWarnings::Pass() {
    g_current = m_previous;
    m_installed = false;
    for (const QString& text : m_held) Previous().message(text, Icon::Warning, Buttons::Ok);
}

Service& Current() { return g_current ? *g_current : g_default; }

// Remembers nothing: a guard that ends later puts back the pointer it saw when it began.
void Install(Service* service) { g_current = service; }

Answer ShowMessage(const QString& text, Icon icon, Buttons buttons) { return Current().message(text, icon, buttons); }

// Each guard restores the pointer it found, so guards must end in the reverse order of their
// start.
ScopedService::ScopedService(Service& service) : m_previous(g_current) { g_current = &service; }

ScopedService::~ScopedService() { g_current = m_previous; }

QString OneLine(const QString& text) {
    QString line = text;
    while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
    // The pair is replaced before single breaks so "\r\n" becomes one blank, not two: "a\r\nb\n"
    // gives "a b".
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

Answer CollectingService::message(const QString& text, Icon, Buttons) {
    lines << OneLine(text);
    return Answer::Ok;
}

QString CollectingService::fileDialog(const FileDialogRequest&) { return {}; }

void CollectingService::failure(const QString& headline, const QStringList& reasons) {
    // The same order as StreamService, so a test reads the lines standard error would show.
    for (const QString& reason : reasons) lines << OneLine(reason);
    lines << OneLine(headline);
}

}  // namespace Prompts
