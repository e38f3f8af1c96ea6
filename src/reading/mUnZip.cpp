// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/mUnZip.h"

#include "reading/ZipLibrary.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QCoreApplication>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace mUnZip {
namespace {

thread_local QString g_messages;

void Collect(const QString& line) {
    g_messages += line;
    g_messages += QLatin1String("\r\n");
}

// Only the window's thread has a window to keep alive; other threads have no events to process.
void ProcessPendingEvents() {
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// An open folder descriptor.
class Folder {
public:
    explicit Folder(int fd) : m_fd(fd) {}
    ~Folder() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// A member being written inside the target folder: under its own name when no file has it yet,
// else in a temporary file of its own that replaces the other once complete. Either way it is
// taken away again unless committed.
class PartialFile {
public:
    PartialFile(int dirFd, const std::string& name) : m_dirFd(dirFd), m_target(name) {
        m_fd = openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            m_name = name;
            m_inPlace = true;
            return;
        }
        if (errno != EEXIST) return;
        // One generator a thread: the readers of a batch make temporary files at once.
        thread_local std::mt19937_64 random{std::random_device{}()};
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_name = ".tallyview-partial-" + std::to_string(random());
            m_fd = openat(dirFd, m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (m_fd < 0 && errno != EEXIST) break;
        }
        if (m_fd < 0) m_name.clear();
    }
    ~PartialFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_committed && !m_name.empty()) unlinkat(m_dirFd, m_name.c_str(), 0);
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool Write(const char* data, size_t size) { return WriteAll(m_fd, data, size); }
    // Closes the file and puts it in place under its name, replacing a file (or link) of that name.
    bool Commit() {
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0) return false;
        if (!m_inPlace && renameat(m_dirFd, m_name.c_str(), m_dirFd, m_target.c_str()) != 0) return false;
        m_committed = true;
        return true;
    }

private:
    int m_dirFd;
    int m_fd = -1;
    std::string m_target;
    std::string m_name;
    bool m_inPlace = false;
    bool m_committed = false;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The archive a look left open inside a KeepOpen scope, for the read of the same file that follows
// it in this thread (the look at its kind, then its extraction): opened and its directory read
// once, not twice.
class KeptArchive {
public:
    ~KeptArchive() { Drop(); }
    void Keep(const ZipLibrary& lib, const QString& path, const struct stat& identity, zip_t* handle) {
        Drop();
        m_lib = &lib;
        m_path = path;
        m_identity = identity;
        m_handle = handle;
    }
    // The kept archive when it is still what the path names (device, inode, size and times); null
    // otherwise. Either way nothing stays kept.
    zip_t* Take(const ZipLibrary& lib, const QString& path, struct stat& identity) {
        zip_t* taken = nullptr;
        struct stat now {};
        if (m_handle && m_lib == &lib && m_path == path && stat(mFileObj::NativePath(path).constData(), &now) == 0 &&
            SameFile(now, m_identity)) {
            taken = std::exchange(m_handle, nullptr);
            identity = m_identity;
        }
        Drop();
        return taken;
    }
    void Drop() {
        if (m_handle) m_lib->discard(m_handle);
        m_handle = nullptr;
        m_path.clear();
    }

private:
    const ZipLibrary* m_lib = nullptr;
    QString m_path;
    struct stat m_identity {};
    zip_t* m_handle = nullptr;
};

thread_local KeptArchive g_kept;
thread_local int g_keepOpen = 0;  // the KeepOpen scopes alive in this thread

// An open archive, discarded when done with, or kept for the next look at the same file.
struct Archive {
    const ZipLibrary& lib;
    zip_t* handle = nullptr;
    QString keepAs;  // the path it is kept under; empty: discarded
    struct stat identity {};
    ~Archive() {
        if (!handle) return;
        if (keepAs.isEmpty() || g_keepOpen == 0)
            lib.discard(handle);
        else
            g_kept.Keep(lib, keepAs, identity, handle);
    }
};

struct Entry {
    zip_uint64_t index;
    QString storedName;
    QString bareName;
    zip_uint64_t size;
    bool atRoot;  // stored without a folder
};

// Of two members with one bare name in any letter case, whether `entry`, the later in the
// archive, is read rather than `chosen`: the one at the archive's root; in one folder, the one
// spelt as asked; else the later, as unpacking the whole archive into one folder leaves it.
bool Rather(const Entry& entry, const Entry& chosen, const QString& asked) {
    if (entry.atRoot != chosen.atRoot) return entry.atRoot;
    const auto folder = [](const Entry& e) { return e.storedName.chopped(e.bareName.size()); };
    if (!asked.isEmpty() && folder(entry) == folder(chosen) && (entry.bareName == asked) != (chosen.bareName == asked))
        return entry.bareName == asked;
    return true;
}

bool IsAsked(const QStringList& members, const QString& bare) {
    return members.isEmpty() || members.contains(bare, Qt::CaseInsensitive);
}

// The name as the caller spelt it; empty when every member is asked for.
QString AskedSpelling(const QStringList& members, const QString& bare) {
    for (const QString& member : members)
        if (member.compare(bare, Qt::CaseInsensitive) == 0) return member;
    return {};
}

QString Megabytes(quint64 bytes) { return mNumberFormat::FormatNumber(double(bytes) / 1048576.0, 1, QLocale::c()); }

QString SystemText(int error) { return QString::fromLocal8Bit(strerror(error)); }

// Opens the archive from a descriptor of its own, so that the system's reason (no such file,
// permission denied, a folder) reaches the user; null with the reason collected. A look only
// (`peek`) never waits: it opens regular files alone.
zip_t* OpenArchive(const ZipLibrary& lib, const QString& archivePath, struct stat& identity, bool peek = false) {
    if (zip_t* kept = g_kept.Take(lib, archivePath, identity)) return kept;
    const int fd =
        ::open(mFileObj::NativePath(archivePath).constData(), O_RDONLY | O_CLOEXEC | (peek ? O_NONBLOCK : 0));
    if (peek && fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return nullptr;
        }
    }
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error = fd < 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : errno;
        if (fd >= 0) ::close(fd);
        Collect(SystemText(error) + u'.');
        return nullptr;
    }
    int openError = 0;
    zip_t* archive = lib.fdopen(fd, ZIP_RDONLY, &openError);
    identity = st;
    if (archive) return archive;
    ::close(fd);
    if (openError == ZIP_ER_NOZIP)
        Collect(QStringLiteral("The file is not a ZIP archive."));
    else
        Collect(QStringLiteral("The archive is damaged: %1.").arg(lib.OpenErrorText(openError)));
    return nullptr;
}

}  // namespace

QString BareName(const QString& storedName) {
    const qsizetype cut = qMax(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
    const QString name = storedName.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return {};
    return name;
}

QString CollectedMessages() { return g_messages; }

namespace {

// Takes stock of the archive's entries before anything is written: which to write, under what
// name, and whether the archive stays within the limits. Answers PK_OK or the code to stop with;
// `warned` is set for entries passed over.
int TakeStock(const ZipLibrary& lib, const Archive& archive, const QStringList& members, const Options& options,
              std::vector<Entry>& entries, bool& warned) {
    const zip_int64_t count = lib.get_num_entries(archive.handle, 0);
    if (count < 0) return PK_NOZIP;
    if (quint64(count) > options.maxEntries) {
        Collect(QStringLiteral("The archive holds %1 entries, more than the %2 a result file may have.")
                    .arg(count)
                    .arg(options.maxEntries));
        return PK_BADERR;
    }
    std::map<QString, size_t> byName;  // bare names in lower case
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t st;
        if (lib.stat_index(archive.handle, i, ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            Collect(QStringLiteral("The archive is damaged: entry %1: %2.")
                        .arg(i)
                        .arg(QString::fromUtf8(lib.strerror(archive.handle))));
            return PK_ERR;
        }
        const QString stored = QString::fromUtf8(st.name);
        if (stored.endsWith(u'/') || stored.endsWith(u'\\')) continue;  // a stored folder
        const QString bare = BareName(stored);
        if (bare.isEmpty()) {
            if (members.isEmpty()) {
                Collect(QStringLiteral("%1: not a usable file name, passed over").arg(stored));
                warned = true;
            }
            continue;
        }
        if (!IsAsked(members, bare)) continue;
        const Entry entry{i, stored, bare, st.size, bare == stored};
        const auto [known, isNew] = byName.try_emplace(bare.toLower(), entries.size());
        if (!isNew && !Rather(entry, entries[known->second], AskedSpelling(members, bare))) continue;
        const bool xml = bare.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
        const quint64 cap = xml ? options.maxXmlMemberBytes : options.maxOtherMemberBytes;
        if (st.size > cap) {
            Collect(QStringLiteral("%1 would unpack to %2 MB, more than the %3 MB %4 of a result file may have.")
                        .arg(bare, Megabytes(st.size))
                        .arg(cap >> 20)
                        .arg(xml ? QStringLiteral("an XML document") : QStringLiteral("a member")));
            return PK_BADERR;
        }
        if (isNew)
            entries.push_back(entry);
        else
            entries[known->second] = entry;
    }
    quint64 total = 0;
    for (const Entry& entry : entries) total += entry.size;
    if (total > options.maxTotalBytes) {
        Collect(QStringLiteral("The archive would unpack to %1 MB, more than the %2 MB a result file may have.")
                    .arg(Megabytes(total), Megabytes(options.maxTotalBytes)));
        return PK_BADERR;
    }
    if (!members.isEmpty() && entries.empty()) {
        Collect(QStringLiteral("%1 is not in the archive.").arg(members.join(QLatin1String(", "))));
        return PK_FIND;
    }
    return PK_OK;
}

// The target folder, made when missing, opened without following a link; -1 when it cannot be.
int OpenTargetFolder(const QString& target) {
    const QByteArray native = mFileObj::NativePath(target);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        Collect(QStringLiteral("The folder %1 cannot be made: %2.").arg(target, SystemText(errno)));
        return -1;
    }
    const int fd = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) Collect(QStringLiteral("The folder %1 cannot be used: %2.").arg(target, SystemText(errno)));
    return fd;
}

// Whether an entry is encrypted. With a wrong password, traditional encryption lets one open in
// 256 pass its check and fail only on its data: that is a password, not damage.
bool IsEncrypted(const ZipLibrary& lib, const Archive& archive, zip_uint64_t index) {
    zip_stat_t st;
    return lib.stat_index(archive.handle, index, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
           st.encryption_method != ZIP_EM_NONE;
}

// Inflates one entry into a partial file of the folder and renames it into place once whole and
// checked; with no folder (-1), only reads it through and checks it. Answers PK_OK or the code to
// stop with.
int WriteEntry(const ZipLibrary& lib, const Archive& archive, const Entry& entry, int folder, const QString& target,
               char* buffer, zip_uint64_t bufferSize) {
    zip_file_t* file = lib.fopen_index_encrypted(archive.handle, entry.index, 0, "");
    if (!file) {
        const int code = lib.error_code_zip(lib.get_error(archive.handle));
        const bool password = code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD;
        if (password)
            Collect(QStringLiteral("%1 is encrypted with a password.").arg(entry.storedName));
        else
            Collect(QStringLiteral("The archive is damaged: %1: %2.")
                        .arg(entry.storedName, QString::fromUtf8(lib.strerror(archive.handle))));
        return password ? IZ_BADPWD : PK_ERR;
    }
    const std::unique_ptr<zip_file_t, decltype(lib.fclose)> closer(file, lib.fclose);

    const bool write = folder >= 0;
    const std::string name = entry.bareName.toLocal8Bit().toStdString();
    std::optional<PartialFile> partial;
    if (write) partial.emplace(folder, name);
    if (write && !partial->IsOpen()) {
        Collect(QStringLiteral("%1 cannot be written in %2: %3.").arg(entry.bareName, target, SystemText(errno)));
        return PK_DISK;
    }
    const auto damaged = [&](zip_int64_t n, const char* why) {
        if (IsEncrypted(lib, archive, entry.index)) {
            Collect(QStringLiteral("%1 is encrypted with a password.").arg(entry.storedName));
            return IZ_BADPWD;
        }
        Collect(
            QStringLiteral("The archive is damaged: %1: %2.")
                .arg(entry.storedName, n < 0 ? QString::fromUtf8(lib.file_strerror(file)) : QString::fromLatin1(why)));
        return PK_ERR;
    };
    const auto unwritable = [&] {
        Collect(
            QStringLiteral("%1 cannot be written: %2.").arg(entry.bareName, QString::fromLocal8Bit(strerror(errno))));
        return PK_DISK;
    };
    // Never more than the declared size: the library would go on inflating past it.
    zip_uint64_t remaining = entry.size;
    int chunks = 0;
    while (remaining > 0) {
        const zip_int64_t n = lib.fread(file, buffer, qMin(remaining, bufferSize));
        if (n <= 0) return damaged(n, "shorter than it declares");
        if (write && !partial->Write(buffer, size_t(n))) return unwritable();
        remaining -= zip_uint64_t(n);
        if (++chunks % 16 == 0) ProcessPendingEvents();
    }
    // One more read reaches the end of the data, where the checksum is tested.
    const zip_int64_t extra = lib.fread(file, buffer, 1);
    if (extra != 0) return damaged(extra, "longer than it declares");
    if (write && !partial->Commit()) return unwritable();
    return PK_OK;
}

std::vector<Entry> ListEntries(const ZipLibrary& lib, const Archive& archive);

// Reads through every entry not among those written, within the same limits. Answers PK_OK or
// the code to stop with.
int CheckOthers(const ZipLibrary& lib, const Archive& archive, const std::vector<Entry>& written,
                const Options& options, char* buffer, zip_uint64_t bufferSize) {
    quint64 total = 0;
    for (const Entry& entry : written) total += entry.size;
    for (const Entry& entry : ListEntries(lib, archive)) {
        if (std::any_of(written.begin(), written.end(), [&](const Entry& w) { return w.index == entry.index; }))
            continue;
        const bool xml = entry.bareName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
        const quint64 cap = xml ? options.maxXmlMemberBytes : options.maxOtherMemberBytes;
        total += entry.size;
        if (entry.size > cap || total > options.maxTotalBytes) {
            Collect(QStringLiteral("The archive would unpack to more than a result file may: %1 is %2 MB.")
                        .arg(entry.storedName, Megabytes(entry.size)));
            return PK_BADERR;
        }
        ProcessPendingEvents();
        if (const int code = WriteEntry(lib, archive, entry, -1, QString(), buffer, bufferSize); code != PK_OK)
            return code;
    }
    return PK_OK;
}

}  // namespace

int Unzip(const QString& archivePath, const QStringList& members, const QString& target, const Options& options) {
    g_messages.clear();
    const ZipLibrary& lib = ZipLibrary::Loaded();

    Archive archive{lib};
    archive.handle = OpenArchive(lib, archivePath, archive.identity);
    if (!archive.handle) return PK_NOZIP;

    std::vector<Entry> entries;
    bool warned = false;
    if (const int code = TakeStock(lib, archive, members, options, entries, warned); code != PK_OK) return code;

    const Folder folder(OpenTargetFolder(target));
    if (folder.fd() < 0) return PK_DISK;

    constexpr zip_uint64_t BufferSize = 64 * 1024;
    const std::unique_ptr<char[]> buffer(new char[BufferSize]);
    for (const Entry& entry : entries) {
        ProcessPendingEvents();
        if (!options.overwrite) {
            struct stat existing {};
            if (fstatat(folder.fd(), entry.bareName.toLocal8Bit().constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
                Collect(QStringLiteral("%1: exists, not replaced").arg(entry.bareName));
                warned = true;
                continue;
            }
        }
        if (const int code = WriteEntry(lib, archive, entry, folder.fd(), target, buffer.get(), BufferSize);
            code != PK_OK)
            return code;
    }
    if (options.checkOthers && !members.isEmpty())
        if (const int code = CheckOthers(lib, archive, entries, options, buffer.get(), BufferSize); code != PK_OK)
            return code;
    return warned ? PK_WARN : PK_OK;
}

namespace {

// The archive's entries with usable bare names, in order; empty when it cannot be opened.
std::vector<Entry> ListEntries(const ZipLibrary& lib, const Archive& archive) {
    std::vector<Entry> entries;
    const zip_int64_t count = archive.handle ? lib.get_num_entries(archive.handle, 0) : -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (lib.stat_index(archive.handle, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            continue;
        const QString stored = QString::fromUtf8(st.name);
        const QString bare = BareName(stored);
        if (!bare.isEmpty()) entries.push_back({zip_uint64_t(i), stored, bare, st.size, bare == stored});
    }
    return entries;
}

// The member of a name, in any letter case; of several, the one Rather chooses.
const Entry* FindMember(const std::vector<Entry>& entries, const QString& bareName) {
    const Entry* chosen = nullptr;
    for (const Entry& entry : entries)
        if (entry.bareName.compare(bareName, Qt::CaseInsensitive) == 0 && (!chosen || Rather(entry, *chosen, bareName)))
            chosen = &entry;
    return chosen;
}

}  // namespace

Look LookInto(const QString& archivePath, const QString& bareName, qint64 maxBytes) {
    const ZipLibrary& lib = ZipLibrary::Loaded();
    const QString messages = g_messages;
    Archive archive{lib};
    archive.handle = OpenArchive(lib, archivePath, archive.identity, true);
    archive.keepAs = archivePath;
    g_messages = messages;
    Look look;
    const std::vector<Entry> entries = ListEntries(lib, archive);
    for (const Entry& entry : entries) look.names << entry.bareName;
    const Entry* chosen = bareName.isEmpty() ? nullptr : FindMember(entries, bareName);
    if (!chosen) return look;
    zip_file_t* file = lib.fopen_index_encrypted(archive.handle, chosen->index, 0, "");
    if (!file) return look;
    const std::unique_ptr<zip_file_t, decltype(lib.fclose)> closer(file, lib.fclose);
    look.start.resize(qsizetype(qMin<quint64>(quint64(maxBytes), chosen->size)));
    qsizetype filled = 0;
    while (filled < look.start.size()) {
        const zip_int64_t n = lib.fread(file, look.start.data() + filled, zip_uint64_t(look.start.size() - filled));
        if (n <= 0) break;
        filled += qsizetype(n);
    }
    look.start.resize(filled);
    return look;
}

QStringList MemberNames(const QString& archivePath) { return LookInto(archivePath).names; }

KeepOpen::KeepOpen() { ++g_keepOpen; }

KeepOpen::~KeepOpen() {
    if (--g_keepOpen == 0) g_kept.Drop();
}

namespace {

int ReadWhole(const QString& archivePath, const QString& bareName, quint64 cap, QByteArray& out) {
    out.clear();
    const ZipLibrary& lib = ZipLibrary::Loaded();
    Archive archive{lib};
    archive.handle = OpenArchive(lib, archivePath, archive.identity);
    if (!archive.handle) return PK_NOZIP;
    archive.keepAs = archivePath;  // the next member is read from it
    const std::vector<Entry> entries = ListEntries(lib, archive);
    const Entry* chosen = FindMember(entries, bareName);
    if (!chosen) return PK_FIND;
    if (chosen->size > cap) {
        Collect(QStringLiteral("%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.")
                    .arg(chosen->bareName, Megabytes(chosen->size))
                    .arg(cap >> 20));
        return PK_BADERR;
    }
    zip_file_t* file = lib.fopen_index_encrypted(archive.handle, chosen->index, 0, "");
    if (!file) {
        const int code = lib.error_code_zip(lib.get_error(archive.handle));
        if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD) {
            Collect(QStringLiteral("%1 is encrypted with a password.").arg(chosen->storedName));
            return IZ_BADPWD;
        }
        Collect(QStringLiteral("The archive is damaged: %1: %2.")
                    .arg(chosen->storedName, QString::fromUtf8(lib.strerror(archive.handle))));
        return PK_ERR;
    }
    const std::unique_ptr<zip_file_t, decltype(lib.fclose)> closer(file, lib.fclose);
    out.resize(qsizetype(chosen->size));
    qsizetype filled = 0;
    while (filled < out.size()) {
        const zip_int64_t n = lib.fread(file, out.data() + filled, zip_uint64_t(out.size() - filled));
        if (n <= 0) break;
        filled += qsizetype(n);
    }
    char extra = 0;
    if (filled != out.size() || lib.fread(file, &extra, 1) != 0) {
        out.clear();
        if (IsEncrypted(lib, archive, chosen->index)) {
            Collect(QStringLiteral("%1 is encrypted with a password.").arg(chosen->storedName));
            return IZ_BADPWD;
        }
        Collect(QStringLiteral("The archive is damaged: %1 is not the size it declares.").arg(chosen->storedName));
        return PK_ERR;
    }
    return PK_OK;
}

}  // namespace

Outcome ReadMember(const QString& archivePath, const QString& bareName, quint64 cap, QByteArray& out) {
    g_messages.clear();
    const int code = ReadWhole(archivePath, bareName, cap, out);
    Outcome outcome{code, code == PK_OK ? QString() : CollectedMessages().trimmed()};
    g_messages.clear();
    return outcome;
}

}  // namespace mUnZip
