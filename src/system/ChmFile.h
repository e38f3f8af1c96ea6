// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A compiled HTML Help file read through chmlib, which is loaded at run time by its
// shared-library name: without it there is no help component.
class ChmFile {
public:
    // The library's name (recorded at build time unless replaced, for a test).
    static QString LibraryName();
    static void SetLibraryName(const QString& name);
    // Loads and releases the library; false when it cannot be loaded.
    static bool LibraryAvailable();

    // Opens the file; IsOpen() tells whether that worked (no library, no file, not a CHM).
    explicit ChmFile(const QString& path);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool IsOpen() const;
    QString Path() const { return m_path; }
    // The content of a file inside ("/html/page.htm"); empty when it is not there.
    QByteArray Read(const QString& path) const;
    bool Exists(const QString& path) const;
    // Every ordinary file inside, as "/folder/name".
    QStringList Files() const;
    // From the file's system record: the contents and index sitemaps and the default topic.
    QString ContentsFile() const { return m_contents; }
    QString IndexFile() const { return m_index; }
    QString DefaultTopic() const { return m_defaultTopic; }

private:
    struct Library;
    void ReadSystemRecord();

    QString m_path;
    std::unique_ptr<Library> m_library;
    void* m_handle = nullptr;
    QString m_contents;
    QString m_index;
    QString m_defaultTopic;
};

// One entry of a contents or index sitemap, with the entries below it.
struct SitemapEntry {
    QString name;
    QString local;  // the page, relative to the file's root
    std::vector<SitemapEntry> children;
};

// The entries of a sitemap (.hhc or .hhk): nested lists of text/sitemap objects.
std::vector<SitemapEntry> ParseSitemap(const QByteArray& html);

// The pages (".htm", ".html") of the file that hold every word of the query at the beginning of
// one of their words, letter case ignored, in the file's order, with their titles.
struct SearchHit {
    QString path;
    QString title;
};
std::vector<SearchHit> SearchPages(const ChmFile& file, const QString& query);
