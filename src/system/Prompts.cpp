#include "Prompts.h"

#include <cstdio>

namespace Prompts {
namespace {

class StandardErrorService final : public Service {
public:
    Answer message(const QString& text, Icon, Buttons) override {
        const QByteArray line = OneLine(text).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
        return Answer::Ok;
    }
    QString fileDialog(const FileDialogRequest&) override { return {}; }
};

StandardErrorService g_default;
Service* g_current = nullptr;

}  // namespace

Service& Current() { return g_current ? *g_current : g_default; }

void Install(Service* service) { g_current = service; }

Answer ShowMessage(const QString& text, Icon icon, Buttons buttons) {
    return Current().message(text, icon, buttons);
}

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
