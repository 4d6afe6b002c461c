// The player id against the loopback server: the counter download, the id taken and uploaded,
// saved only after "OK"; the first-run name prompt; two devices that read the counter together.
#include <httplib.h>

#include "core/ads_loader.h"
#include "core/modal_input_apply.h"
#include "core/modals.h"
#include "engine/ini.h"
#include "frontend/online/usuario.h"
#include "online_fixture.h"

namespace online_test {
namespace {

using pinball_server::behaviour;
using pinball_server::fault;

class User : public Online {
protected:
    std::string saved_id() {
        auto t = h->file("savedata.ini");
        return engine::ini_document::parse(t.value_or("")).read_string("Usuario", "ID", "<none>");
    }
    double server_ids() { return engine::ini_document::parse(server->file("ID.ini")).read_real("ID", "IDS", -1); }
    usuario* u() { return h->first<usuario>(); }
    // A named player enters the main menu.
    void enter_named(const std::string& id = {}) {
        make();
        h->write_file("savedata.ini", save_with("Pepe", id));
        h->start();
        h->goto_room("Menu");
    }
    bool exchange_over() {
        return wait_for([&] { return u() && u()->paso == 0; });
    }
};

TEST_F(User, CounterGivesTheIdAndTheServerCountsOn) {
    enter_named();
    ASSERT_NE(u(), nullptr);
    EXPECT_EQ(u()->paso, 1);
    ASSERT_TRUE(exchange_over());
    EXPECT_EQ(h->g().user, "41");
    EXPECT_EQ(server_ids(), 42);
    EXPECT_EQ(saved_id(), "41");
    EXPECT_TRUE(h->log_has("Guardado con exito"));
    EXPECT_EQ(requests_to("GET /pinballs/ID.ini"), 1);
    EXPECT_EQ(requests_to("POST /pinballs/ini_online.php"), 1);
    EXPECT_EQ(h->g().name.value_or(""), "Pepe");
}

TEST_F(User, ASavedIdAsksForNothing) {
    enter_named("77");
    settle(20);
    EXPECT_EQ(h->g().user, "77");
    EXPECT_EQ(server->requests().size(), 0u);
}

// Nothing usable in the counter file: no id, no upload, the shared counter untouched.
TEST_F(User, NoCounterNoIdNoUpload) {
    struct row { const char* name; const char* id_ini; fault f; };
    const row rows[] = {
        {"404 page", nullptr, fault::none},
        {"500 page", "[ID]\r\nIDS=41\r\n", fault::error_500},
        {"missing key", "[ID]\r\nOTRO=41\r\n", fault::none},
        {"key in another section", "[X]\r\nIDS=41\r\n", fault::none},
        {"not a number", "[ID]\r\nIDS=cuarenta\r\n", fault::none},
        {"nan", "[ID]\r\nIDS=nan\r\n", fault::none},
        {"negative", "[ID]\r\nIDS=-3\r\n", fault::none},
        {"2^53", "[ID]\r\nIDS=9007199254740992\r\n", fault::none},
        {"empty reply", "[ID]\r\nIDS=41\r\n", fault::empty},
        {"dropped", "[ID]\r\nIDS=41\r\n", fault::drop},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        server = std::make_unique<loopback>();
        if (r.id_ini) server->write("ID.ini", r.id_ini);
        else std::filesystem::remove(server->data.file("ID.ini"));
        server->srv->set_get(behaviour{r.f, 0});
        const std::string before = server->file("ID.ini");
        h.reset();
        enter_named();
        ASSERT_TRUE(wait_for([&] { return u()->paso == 0 && requests_to("GET") == 1; }));
        settle(10);
        EXPECT_EQ(h->g().user, "");
        EXPECT_EQ(requests_to("POST"), 0);
        EXPECT_EQ(server->file("ID.ini"), before);
        EXPECT_EQ(saved_id(), "<none>");
    }
}

TEST_F(User, AWholeNumberIsCutFromTheCounter) {
    server->write("ID.ini", "[ID]\r\nIDS=\"41.9\"\r\n");
    enter_named();
    ASSERT_TRUE(exchange_over());
    EXPECT_EQ(h->g().user, "41");
    EXPECT_EQ(server_ids(), 42);
}

TEST_F(User, ANonOkReplyLeavesTheIdUnsavedAndTheNextMenuTriesAgain) {
    server->srv->set_post(behaviour{fault::not_ok, 0});
    enter_named();
    ASSERT_TRUE(exchange_over());
    EXPECT_EQ(h->g().user, "41");  // for this run only
    EXPECT_EQ(saved_id(), "<none>");
    EXPECT_TRUE(h->log_has("Guardar y salir"));
    server->srv->set_post(behaviour{});
    h->goto_room("Tienda");
    h->goto_room("Menu");
    ASSERT_TRUE(wait_for([&] { return u() && u()->paso == 0 && requests_to("POST") == 2; }));
    EXPECT_EQ(requests_to("GET /pinballs/ID.ini"), 2);
    EXPECT_EQ(saved_id(), "41");  // the counter was never raised by the refused upload
}

TEST_F(User, AFailedUploadIsNotOk) {
    for (fault f : {fault::error_500, fault::drop, fault::empty}) {
        server = std::make_unique<loopback>();
        server->srv->set_post(behaviour{f, 0});
        h.reset();
        enter_named();
        ASSERT_TRUE(wait_for([&] { return u()->paso == 0 && requests_to("POST") == 1; }));
        EXPECT_EQ(saved_id(), "<none>") << static_cast<int>(f);
    }
}

TEST_F(User, ARenameStartsNoRequest) {
    enter_named("41");
    settle(5);
    scr_modal_input_apply("global.name", "Nuevo", 0);
    settle(10);
    EXPECT_EQ(server->requests().size(), 0u);
    EXPECT_EQ(h->g().name.value_or(""), "Nuevo");
    EXPECT_EQ(h->g().user, "41");
}

TEST_F(User, FirstRunPromptComesThirtyFramesAfterTheMenu) {
    make();
    h->start();
    h->goto_room("Menu");
    ASSERT_NE(u(), nullptr);
    EXPECT_TRUE(u()->_esperando_nombre);
    h->run(29);
    EXPECT_EQ(h->first<obj_modal_input>(), nullptr);
    h->run(1);
    auto* d = h->first<obj_modal_input>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titulo, "Escribe un nombre");
    EXPECT_EQ(d->default_value, "Anonimo");
    EXPECT_EQ(d->result_target, "global.name");
    EXPECT_EQ(d->max_length, 16);
    EXPECT_EQ(d->source_id, u()->id);
    EXPECT_EQ(server->requests().size(), 0u);
}

TEST_F(User, CancelSendsNothingAndOkBringsTheId) {
    make();
    h->start();
    h->goto_room("Menu");
    h->run(usuario::prompt_frames + 30);  // the prompt and its input lock
    ASSERT_NE(h->first<obj_modal_input>(), nullptr);
    const modal_layout L;
    h->tap_layer(L.input_cancel().cx, L.input_cancel().cy);
    settle(20);
    EXPECT_EQ(h->first<obj_modal_input>(), nullptr);
    EXPECT_TRUE(u()->_esperando_nombre);
    EXPECT_EQ(server->requests().size(), 0u);
    EXPECT_FALSE(h->has_file("savedata.ini") && h->file("savedata.ini")->find("Name") != std::string::npos);

    // The prompt comes back with the next creation only; "OK" takes the proposed name.
    h->goto_room("Tienda");
    h->goto_room("Menu");
    h->run(usuario::prompt_frames + 30);
    ASSERT_NE(h->first<obj_modal_input>(), nullptr);
    h->tap_layer(L.input_ok().cx, L.input_ok().cy);
    ASSERT_TRUE(wait_for([&] { return u()->paso == 0 && !h->g().user.empty(); }));
    EXPECT_EQ(h->g().name.value_or(""), "Anonimo");
    EXPECT_EQ(h->g().user, "41");
    EXPECT_EQ(saved_id(), "41");
}

// A save file lost after start-up comes back from its backup before the name is read.
TEST_F(User, ALostSaveIsRestoredFromItsBackup) {
    make();
    h->start();
    h->remove_file("savedata.ini");
    h->write_file("savedata.bak", save_with("Pepe", "41"));
    h->goto_room("Menu");
    EXPECT_TRUE(h->log_has("USER >> Restaurado savedata desde backup"));
    EXPECT_EQ(h->g().name.value_or(""), "Pepe");
    EXPECT_EQ(h->g().user, "41");
    EXPECT_FALSE(u()->_esperando_nombre);
}

// The menu it is forwarded from is left one frame after its request went out: the successor
// takes the id, and the reply meant for the gone one changes nothing.
TEST_F(User, ASuccessorIgnoresTheRepliesOfTheOneBeforeIt) {
    enter_named();
    const double first_request = u()->getid;
    h->frame();
    u()->destroy();
    auto& next = h->rt().create<usuario>(0, 0);
    EXPECT_NE(next.getid, first_request);
    ASSERT_TRUE(wait_for([&] { return next.paso == 0 && requests_to("GET") == 2; }));
    settle(10);
    EXPECT_EQ(requests_to("POST"), 1);
    EXPECT_EQ(h->g().user, "41");
    EXPECT_EQ(saved_id(), "41");
    EXPECT_EQ(server_ids(), 42);
}

// The counter is read, raised and written back by each device on its own.
class TwoDevices : public User, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoDevices, BothReadTheCounterBeforeEitherUploads) {
    const bool cas = GetParam();
    server->srv->set_id_compare_and_set(cas);
    enter_named();
    // Our download has arrived; the id is taken (and uploaded) in the next frame.
    ASSERT_TRUE(wait_for([&] { return h->log_has("Carga exitosa"); }));
    httplib::Client other("127.0.0.1", server->srv->port());
    ASSERT_EQ(other.Get("/pinballs/ID.ini")->body, "[ID]\r\nIDS=41\r\n");
    ASSERT_EQ(other.Post("/pinballs/ini_online.php", "fname=ID&INI=%5BID%5D%0D%0AIDS%3D42%0D%0A",
                         "application/x-www-form-urlencoded")->body, "OK");
    ASSERT_TRUE(exchange_over());
    EXPECT_EQ(h->g().user, "41");  // the other device's id too
    if (cas) {
        EXPECT_EQ(saved_id(), "<none>");
        EXPECT_TRUE(h->log_has("Guardar y salir"));
    } else {
        EXPECT_EQ(saved_id(), "41");
    }
    EXPECT_EQ(server_ids(), 42);
}

INSTANTIATE_TEST_SUITE_P(CompareAndSet, TwoDevices, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "with" : "without"; });

// With the name loaded in the menu, a resume is a named player's: once the app-open block has
// run out, a loaded app-open advert is shown.
TEST_F(User, ResumeOfANamedPlayerShowsTheAppOpenAdvert) {
    test::harness_options o;
    make(o);
    h->write_file("savedata.ini", save_with("Pepe", "41"));
    h->start();
    h->goto_room("Menu");
    EXPECT_EQ(h->g().name.value_or(""), "Pepe");
    h->ads().script(engine::ad_kind::app_open, {{true, 1}});
    scr_admob_request_load(h->game(), "app_open");
    h->run(3);
    ASSERT_TRUE(h->g()._app_open_loaded);
    h->g()._app_open_block = 0.0;
    h->resume();
    EXPECT_EQ(h->ads().shows(engine::ad_kind::app_open), 1);
}

}  // namespace
}  // namespace online_test
