// Tells the fish game whether its application is still the newest. It always is; tests intercept the path for the rest.

#include "standin/server.h"

namespace standin {
namespace {

const Feature storeCheck("store_check", [](Server& server) {
    server.web.On("/nodrel/api/hall/kr3d_app_store", [](Server&, const WebRequest&) -> WebResponse {
        return Json{{"code", 0}, {"isGotoAppStore", false}};
    });
});

}  // namespace
}  // namespace standin
