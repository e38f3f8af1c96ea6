// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ChmFile.h"

#include <QRegularExpression>

#include <chm_lib.h>
#include <dlfcn.h>

#include <cstring>

#ifndef TALLYVIEW_CHM_LIBRARY
#error "TALLYVIEW_CHM_LIBRARY must name chmlib's shared object"
#endif

namespace {

// Empty until SetLibraryName gives a name; an empty name given later brings back the one fixed at
// build time.
QString g_libraryName;

// The text of a piece of HTML: tags, scripts and styles dropped, entities decoded.
QString PlainText(const QString& html) {
    // Script and style blocks go with their content before tags are dropped. The backreference
    // makes "<script" end only at "</script>", and the lazy match stops at the first such close.
    static const QRegularExpression hidden(
        QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString text = html;
    text.remove(hidden);
    // Each tag becomes a space, so that "a<br>b" reads as two words; simplified() folds the runs
    // of spaces at the end.
    text.replace(tag, QStringLiteral(" "));
    QString out;
    qsizetype last = 0;
    // Entities are decoded in one pass over the text without tags, copying what lies between
    // matches; decoding after the tags are gone keeps "&lt;b&gt;" as text instead of a tag.
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            out += QChar(char16_t(name.mid(2).toUInt(nullptr, 16)));
        else if (name.startsWith(u'#'))
            out += QChar(char16_t(name.mid(1).toUInt()));
        else if (name == QLatin1String("amp"))
            out += u'&';
        else if (name == QLatin1String("lt"))
            out += u'<';
        else if (name == QLatin1String("gt"))
            out += u'>';
        else if (name == QLatin1String("quot"))
            out += u'"';
        else if (name == QLatin1String("apos"))
            out += u'\'';
        else if (name == QLatin1String("nbsp"))
            out += u' ';
        else
            out += m.captured(0);
        // The next stretch of plain text starts after this entity; an unknown named entity was
        // kept as written above.
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.simplified();
}

}  // namespace

// The chmlib entry points, looked up in the library loaded by name; a null handle means the
// library is unusable, and no pointer is then called.
struct ChmFile::Library {
    void* handle = nullptr;
    decltype(&chm_open) open = nullptr;
    decltype(&chm_close) close = nullptr;
    decltype(&chm_resolve_object) resolve = nullptr;
    decltype(&chm_retrieve_object) retrieve = nullptr;
    decltype(&chm_enumerate) enumerate = nullptr;

    Library() {
        // Each ChmFile loads its own reference to the library; RTLD_NOW resolves every symbol at
        // once.
        handle = dlopen(ChmFile::LibraryName().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        open = reinterpret_cast<decltype(open)>(dlsym(handle, "chm_open"));
        close = reinterpret_cast<decltype(close)>(dlsym(handle, "chm_close"));
        resolve = reinterpret_cast<decltype(resolve)>(dlsym(handle, "chm_resolve_object"));
        retrieve = reinterpret_cast<decltype(retrieve)>(dlsym(handle, "chm_retrieve_object"));
        enumerate = reinterpret_cast<decltype(enumerate)>(dlsym(handle, "chm_enumerate"));
        // A library missing any of the five entry points is released and treated as not loaded, so
        // callers check only the handle.
        if (!open || !close || !resolve || !retrieve || !enumerate) {
            dlclose(handle);
            handle = nullptr;
        }
    }
    ~Library() {
        if (handle) dlclose(handle);
    }
};

QString ChmFile::LibraryName() {
    return g_libraryName.isEmpty() ? QStringLiteral(TALLYVIEW_CHM_LIBRARY) : g_libraryName;
}

void ChmFile::SetLibraryName(const QString& name) { g_libraryName = name; }

bool ChmFile::LibraryAvailable() {
    // Only probes loading and unloads at once; it does not check for the entry points that Library
    // needs.
    void* handle = dlopen(LibraryName().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    dlclose(handle);
    return true;
}

ChmFile::ChmFile(const QString& path) : m_path(path), m_library(std::make_unique<Library>()) {
    // Without the library, or when chm_open fails below, m_handle stays null and every reader
    // returns empty.
    if (!m_library->handle) return;
    m_handle = m_library->open(path.toLocal8Bit().constData());
    if (m_handle) ReadSystemRecord();
}

ChmFile::~ChmFile() {
    // Closed in the body, before the m_library member is destroyed and the library unloaded.
    if (m_handle) m_library->close(static_cast<chmFile*>(m_handle));
}

bool ChmFile::IsOpen() const { return m_handle != nullptr; }

bool ChmFile::Exists(const QString& path) const {
    if (!m_handle) return false;
    chmUnitInfo info{};
    // Paths inside the file are passed to chmlib as UTF-8, while the file's own path is in the
    // local encoding.
    return m_library->resolve(static_cast<chmFile*>(m_handle), path.toUtf8().constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QByteArray ChmFile::Read(const QString& path) const {
    if (!m_handle) return {};
    chmUnitInfo info{};
    auto* file = static_cast<chmFile*>(m_handle);
    if (m_library->resolve(file, path.toUtf8().constData(), &info) != CHM_RESOLVE_SUCCESS) return {};
    // 64u << 20 is 64 MiB; anything larger is read as absent.
    if (info.length > (64u << 20)) return {};  // no help page is that large
    // Left uninitialized, since retrieve fills it; a short retrieval is cut down to what came.
    QByteArray bytes(qsizetype(info.length), Qt::Uninitialized);
    const LONGINT64 got =
        m_library->retrieve(file, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(info.length));
    if (got < 0) return {};
    bytes.truncate(qsizetype(got));
    return bytes;
}

QStringList ChmFile::Files() const {
    QStringList files;
    if (!m_handle) return files;
    // The lambda captures nothing, so it converts to the C callback; the list travels as the
    // context pointer.
    m_library->enumerate(
        static_cast<chmFile*>(m_handle), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* info, void* context) -> int {
            static_cast<QStringList*>(context)->append(QString::fromUtf8(info->path));
            return CHM_ENUMERATOR_CONTINUE;
        },
        &files);
    return files;
}

// The system record: a version, then entries of a 16-bit code, a 16-bit length and the data;
// code 0 names the contents file, 1 the index file, 2 the default topic.
void ChmFile::ReadSystemRecord() {
    // An absent record reads as empty, and the loop below then never runs.
    const QByteArray system = Read(QStringLiteral("/#SYSTEM"));
    // Little-endian 16-bit words: the bytes 0x34 0x12 give 0x1234.
    auto word = [&](qsizetype at) { return int(uchar(system[at])) | int(uchar(system[at + 1])) << 8; };
    // The first 4 bytes (the version) are skipped; each entry needs its 4 header bytes to be read
    // at all.
    for (qsizetype at = 4; at + 4 <= system.size();) {
        const int code = word(at);
        const int length = word(at + 2);
        // An entry running past the end stops the parse; entries read before it are kept.
        if (at + 4 + length > system.size()) break;
        // Only the text up to the first NUL counts.
        const QString text = QString::fromUtf8(system.mid(at + 4, length)).section(QChar(0), 0, 0);
        // "toc.hhc" becomes "/toc.hhc", the form Files() and Read() use.
        auto rooted = [](const QString& p) { return p.startsWith(u'/') ? p : u'/' + p; };
        if (code == 0) m_contents = rooted(text);
        if (code == 1) m_index = rooted(text);
        if (code == 2) m_defaultTopic = rooted(text);
        at += 4 + length;
    }
    // Without a system record, the sitemaps are found by their extensions.
    for (const QString& file : (m_contents.isEmpty() || m_index.isEmpty()) ? Files() : QStringList()) {
        // Only what the record left empty is filled, by the first file in Files() order with the
        // extension.
        if (m_contents.isEmpty() && file.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) m_contents = file;
        if (m_index.isEmpty() && file.endsWith(QLatin1String(".hhk"), Qt::CaseInsensitive)) m_index = file;
    }
}

std::vector<SitemapEntry> ParseSitemap(const QByteArray& html) {
    // Tags are matched anywhere in the text, with no real HTML parse: only ul, object and param
    // matter, and everything else is passed over.
    static const QRegularExpression tags(QStringLiteral("<\\s*(/?)\\s*(ul|object|param)\\b([^>]*)>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(QStringLiteral("(\\w+)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"));
    std::vector<SitemapEntry> root;
    // The stack of lists; its back is the list that new entries join.
    std::vector<std::vector<SitemapEntry>*> levels{&root};
    bool openedRoot = false;
    SitemapEntry current;
    bool inObject = false;
    const QString text = QString::fromUtf8(html);
    auto it = tags.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch tag = it.next();
        const bool closing = !tag.captured(1).isEmpty();
        const QString name = tag.captured(2).toLower();
        if (name == QLatin1String("ul")) {
            if (!closing && !openedRoot) {
                openedRoot = true;  // the outermost list is the top level itself
                // The root goes on a second time, so the outermost "</ul>" pops back to root
                // without emptying the stack.
                levels.push_back(&root);
            } else if (!closing) {
                // A list opens below the last entry of the level it stands in.
                std::vector<SitemapEntry>* level = levels.back();
                // A list opened before any entry at its level adds to that same level.
                levels.push_back(level->empty() ? level : &level->back().children);
            } else if (levels.size() > 1) {
                // Extra closing tags are ignored: the stack never shrinks below the root.
                levels.pop_back();
            }
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                // Only objects of type text/sitemap are collected; params inside other objects are
                // ignored.
                inObject = tag.captured(3).contains(QLatin1String("text/sitemap"), Qt::CaseInsensitive);
                current = SitemapEntry();
            } else if (inObject) {
                inObject = false;
                // An object with neither a name nor a page gives no entry.
                if (!current.name.isEmpty() || !current.local.isEmpty()) levels.back()->push_back(current);
            }
        } else if (name == QLatin1String("param") && inObject) {
            QString paramName, value;
            auto attributes = attribute.globalMatch(tag.captured(3));
            while (attributes.hasNext()) {
                const QRegularExpressionMatch a = attributes.next();
                QString v = a.captured(2);
                // Quoted values lose their quotes; unquoted ones stand as matched.
                if (v.startsWith(u'"') || v.startsWith(u'\'')) v = v.mid(1, v.size() - 2);
                if (a.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) paramName = v;
                if (a.captured(1).compare(QLatin1String("value"), Qt::CaseInsensitive) == 0) value = v;
            }
            // Only the first Name counts; a later Local replaces an earlier one.
            if (paramName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && current.name.isEmpty())
                current.name = PlainText(value);
            else if (paramName.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
                current.local = value;
        }
    }
    return root;
}

std::vector<SearchHit> SearchPages(const ChmFile& file, const QString& query) {
    std::vector<SearchHit> hits;
    // Lowercased and split on non-word characters: "For-Loop" gives "for" and "loop"; a query of
    // only punctuation finds nothing.
    const QStringList words = query.toLower().split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts);
    if (words.isEmpty()) return hits;
    static const QRegularExpression title(
        QStringLiteral("<title>(.*)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Every page is read and stripped on each search, so the time grows with the size of the whole
    // file.
    for (const QString& path : file.Files()) {
        if (!path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
            !path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
            continue;
        const QString html = QString::fromUtf8(file.Read(path));
        const QString plain = PlainText(html);
        // Each word at the beginning of a word of the page: "loop" finds "loops", "oop" does not.
        bool all = true;
        for (const QString& word : words)
            if (!QRegularExpression(
                     QStringLiteral("\\b") + QRegularExpression::escape(word),
                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption)
                     .match(plain)
                     .hasMatch()) {
                all = false;
                break;
            }
        if (!all) continue;
        const QRegularExpressionMatch match = title.match(html);
        // A page without a title is listed by its path.
        hits.push_back({path, match.hasMatch() ? PlainText(match.captured(1)) : path});
    }
    return hits;
}
