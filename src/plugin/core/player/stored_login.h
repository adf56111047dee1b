#pragma once

#include <cstdint>
#include <string>

namespace Fish {

/// The login that this device keeps between runs. The two numbers are plain settings; the tokens and the account
/// list, which holds a token for each account, are credentials and live in the protected store only.
class StoredLogin {
public:
    /// Writes the current login from Me and Global. An empty account list first becomes the one current account.
    /// Nothing is written, but a warning, when the token is neither kept already nor one that a login of the game's
    /// services handed out (`ProtectedStore::AdmitLogin`).
    static void Save();

    /// 0 when none is stored.
    static int64_t UserId();
    static std::string Token();
};

}  // namespace Fish
