/*
 * Writes reports to the error log and, once Start has run, catches the program's end through the
 * process-wide terminate handler.
 */
#include "engine/base/crash_reporter.h"

#include <cstdlib>

#include "engine/base/log.h"

namespace engine {
namespace {

[[noreturn]] void ReportAndAbort() {
    try {
        // Rethrowing recovers the exception's type. Without a current exception a bare `throw`
        // would itself terminate, so that case goes straight to abort.
        if (std::current_exception()) throw;
    } catch (const std::exception& failure) {
        CrashReporter::Report("unhandled exception", failure);
    } catch (...) {
        CrashReporter::Report("unhandled exception");
    }
    std::abort();
}

}  // namespace

void CrashReporter::Start(std::string_view applicationId) {
    Log::Debug("Crash reports are filed under {0}", applicationId);
    std::set_terminate(&ReportAndAbort);
}

void CrashReporter::Report(std::string_view message, const std::exception& failure) {
    Log::Error("Crash report: {0}: {1}", message, failure.what());
}

void CrashReporter::Report(std::string_view message) { Log::Error("Crash report: {0}", message); }

}  // namespace engine
