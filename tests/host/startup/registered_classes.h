#pragma once

#include "app/register_classes.h"
#include "tests/support/fish/program_contexts.h"

/// Every class registered as the program registers them, with the contexts that this fills in put back at the end.
class RegisteredClasses {
public:
    RegisteredClasses() { app::RegisterClasses(); }

private:
    const ProgramContexts contexts_;
};
