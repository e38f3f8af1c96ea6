// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZipWriter.h"
#include "system/Prompts.h"
#include "system/mShellObj.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
// Lets GoogleTest print Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testing_support {

// Names each case of a table test after its `name` field, for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

// Records every message box and answers file dialogs from a queue (empty: cancelled).
class RecordingPrompts final : public Prompts::Service {
public:
    struct Message {
        QString text;
        Prompts::Icon icon;
        Prompts::Buttons buttons;
    };
    RecordingPrompts() : m_scope(*this) {}

    Prompts::Answer message(const QString& text, Prompts::Icon icon, Prompts::Buttons buttons) override {
        messages.push_back({text, icon, buttons});
        return answer;
    }
    QString fileDialog(const Prompts::FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (dialogAnswers.isEmpty()) return {};
        return dialogAnswers.takeFirst();
    }
    QStringList texts() const {
        QStringList out;
        for (const Message& m : messages) out << m.text;
        return out;
    }

    std::vector<Message> messages;
    std::vector<Prompts::FileDialogRequest> dialogs;
    QStringList dialogAnswers;
    Prompts::Answer answer = Prompts::Answer::Ok;

private:
    Prompts::ScopedService m_scope;
};

// Records what would have been started instead of starting it.
class RecordingLauncher final : public mShellObj::Launcher {
public:
    struct Start {
        QString program;
        QStringList args;
        QString folder;
        Finished finished;  // empty when the caller does not watch the program
    };
    RecordingLauncher() { mShellObj::SetLauncher(this); }
    ~RecordingLauncher() override { mShellObj::SetLauncher(nullptr); }
    int start(const QString& program, const QStringList& args, const QString& folder,
              const Finished& finished) override {
        starts.push_back({program, args, folder, finished});
        return result;
    }
    // Ends the started program number `index` as if it had exited with status.
    void finish(size_t index, int status, const QByteArray& errorOutput = {}) {
        if (index < starts.size() && starts[index].finished) starts[index].finished(status, errorOutput);
    }
    std::vector<Start> starts;
    int result = 0;
};

// The program's private temporary folder for this test run.
QString TempFolder();

// Writes a ZIP archive at path; fails the test when it cannot.
void WriteArchive(const QString& path, const std::vector<resultgen::ZipMember>& members);

// A result archive with the given SI.xml and Result.xml texts (UTF-8) in a fresh folder.
class ResultArchive {
public:
    ResultArchive(const QString& fileName, const QString& systemInfo, const QString& results);
    ResultArchive(const QString& fileName, const std::vector<resultgen::ZipMember>& members);
    QString path() const { return m_dir.filePath(m_name); }

private:
    QTemporaryDir m_dir;
    QString m_name;
};

// Wraps elements in a minimal valid SI.xml.
QString SystemInfo(const QString& body);
// A complete SI.xml with every element the summary reads.
QString FullSystemInfo(const QString& benchmarkName = QStringLiteral("3DMark06 1.1.0"));
// Wraps Result elements in a results document.
QString Results(const QString& body, const QString& root = QStringLiteral("Benchmark_Results"));

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
// Names in a folder, without . and ..; sorted.
QStringList FolderEntries(const QString& path);
// How many descriptors of this process are open on the file at path.
int OpenDescriptorsOf(const QString& path);

}  // namespace testing_support
