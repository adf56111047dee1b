// The analytics collector. Tests read the reports with `web.Received("bilog5")`.

#include "standin/server.h"

namespace standin {
namespace {

const Feature analytics("analytics", [](Server& server) {
    server.web.On("/api/bilog5/ga", [](Server&, const WebRequest&) { return Json{{"code", 0}}; });
});

}  // namespace
}  // namespace standin
