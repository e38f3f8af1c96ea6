// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Prompts.h"

#include "system/mFileObj.h"

namespace Prompts {
namespace {

StreamService g_default(stderr);
// Per thread: the headless tool reads files on several threads, each telling its own messages.
thread_local Service* g_current = nullptr;

}  // namespace

Answer StreamService::message(const QString& text, Icon, Buttons) {
    // File names in the text go out as the bytes they are.
    const QByteArray line = mFileObj::NativePath(OneLine(text)) + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_stream);
    std::fflush(m_stream);
    return Answer::Ok;
}

QString StreamService::fileDialog(const FileDialogRequest&) { return {}; }

Service& Current() { return g_current ? *g_current : g_default; }

void Install(Service* service) { g_current = service; }

Answer ShowMessage(const QString& text, Icon icon, Buttons buttons) { return Current().message(text, icon, buttons); }

ScopedService::ScopedService(Service& service) : m_previous(g_current) { g_current = &service; }

ScopedService::~ScopedService() { g_current = m_previous; }

QString OneLine(const QString& text) {
    QString line = text;
    while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

}  // namespace Prompts
