/*
 * Overwrites the shared verification defaults with a login's result; a `disableGuest` of 0 or less
 * leaves guests unrestricted.
 */
#include "plugin/core/player/certificate.h"

namespace Fish {

void Certificate::SetCertificationData(bool isVerified, bool isAuditValue, int loginCode, int disableGuest) {
    bindNumberleftTime = 0;
    isCertification = isVerified;
    isAudit = isAuditValue;
    loginLimitCode = loginCode;
    disableGuestAccount = disableGuest > 0;
}

}  // namespace Fish
