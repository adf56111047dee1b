#pragma once

#include "app/register_classes.h"
#include "host/startup/pre_down_lobby.h"
#include "tests/support/fish/program_contexts.h"
#include "tests/support/restoring.h"

/// Every class registered as the program registers them, with the contexts that this fills in put back at the end.
class RegisteredClasses {
public:
    RegisteredClasses() { app::RegisterClasses(); }

private:
    const ProgramContexts contexts_;
    /// A download of the fish game's pack that a test leaves under way, which a later test would find running.
    const Restoring<bool> preDownload_{Host::PreDownLobby::isLoading};
};
