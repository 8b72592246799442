// The command line and the control messages: which argument vectors become
// which command or refusal, and which lines the running instance refuses.

#include <QtTest>

#include "quorvik/app/command_line.h"
#include "quorvik/app/control_protocol.h"

using quorvik::app::CommandLine;
using quorvik::app::parse_command_line;
namespace control = quorvik::app::control;

Q_DECLARE_METATYPE(CommandLine::Kind)

class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void arguments_become_a_command_or_a_refusal_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Kind>("kind");
    QTest::addColumn<QString>("command");  // the request's word, empty for none
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("launch");
    QTest::addColumn<QString>("hold");  // the hold commands' hold word
    using K = CommandLine::Kind;
    const auto row = [](const char* name, const QStringList& args, K kind,
                        const QString& command = {}, const QString& profile = {}, bool json = false,
                        bool launch = false, const QString& hold = {}) {
      QTest::newRow(name) << args << kind << command << profile << json << launch << hold;
    };
    row("no options", {}, K::window);
    row("session restore", {"-session", "1234abc"}, K::window);
    row("qt platform", {"-platform", "offscreen"}, K::window);
    row("help", {"--help"}, K::help);
    row("short help", {"-h"}, K::help);
    row("help wins", {"--toggle", "--help"}, K::help);
    row("version", {"--version"}, K::version);
    row("toggle", {"--toggle"}, K::control, "toggle");
    row("single dash", {"-toggle"}, K::control, "toggle");
    row("start", {"--start"}, K::control, "start");
    row("start launch", {"--start", "--launch"}, K::control, "start", {}, false, true);
    row("toggle launch", {"--launch", "--toggle"}, K::control, "toggle", {}, false, true);
    row("stop", {"--stop"}, K::control, "stop");
    row("show", {"--show"}, K::control, "show");
    row("quit", {"--quit"}, K::control, "quit");
    row("status", {"--status"}, K::control, "status");
    row("status json", {"--status", "--json"}, K::control, "status", {}, true);
    row("profile", {"--profile", "Fast Gaming"}, K::control, "profile", "Fast Gaming");
    row("profile with =", {"--profile=Clicks Only"}, K::control, "profile", "Clicks Only");
    row("profile unicode", {"--profile", "Jeu \u00e9t\u00e9 \u2605"}, K::control, "profile",
        "Jeu \u00e9t\u00e9 \u2605");
    row("profile like an option", {"--profile", "--stop"}, K::control, "profile", "--stop");
    row("unknown option", {"--frobnicate"}, K::invalid);
    row("unknown beside a command", {"--toggle", "--frobnicate"}, K::invalid);
    row("positional", {"toggle"}, K::invalid);
    row("two commands", {"--start", "--stop"}, K::invalid);
    row("twice", {"--toggle", "--toggle"}, K::invalid);
    row("profile without name", {"--profile"}, K::invalid);
    row("profile empty", {"--profile="}, K::invalid);
    row("json alone", {"--json"}, K::invalid);
    row("json with toggle", {"--toggle", "--json"}, K::invalid);
    row("launch alone", {"--launch"}, K::invalid);
    row("launch with stop", {"--stop", "--launch"}, K::invalid);
    row("hold start", {"--hold-start", "hold"}, K::control, "hold_start", {}, false, false, "hold");
    row("hold stop right click", {"--hold-stop=right-click-hold"}, K::control, "hold_stop", {},
        false, false, "right_click_hold");
    row("hold start as sent", {"--hold-start", "right_click_hold"}, K::control, "hold_start", {},
        false, false, "right_click_hold");
    row("hold without name", {"--hold-start"}, K::invalid);
    row("focus hold needs its key", {"--hold-start", "focus-hold"}, K::invalid);
    row("unknown hold", {"--hold-stop", "toggle"}, K::invalid);
    row("hold start and stop", {"--hold-start", "hold", "--hold-stop", "hold"}, K::invalid);
    row("record", {"--record"}, K::control, "record");
    row("record with launch", {"--record", "--launch"}, K::invalid);
    row("record and toggle", {"--record", "--toggle"}, K::invalid);
    row("doctor", {"--doctor"}, K::doctor);
    row("doctor json", {"--json", "--doctor"}, K::doctor, {}, {}, true);
    row("doctor with a command", {"--doctor", "--toggle"}, K::invalid);
    row("doctor with launch", {"--doctor", "--launch"}, K::invalid);
  }

  void arguments_become_a_command_or_a_refusal() {
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Kind, kind);
    QFETCH(QString, command);
    QFETCH(QString, profile);
    QFETCH(bool, json);
    QFETCH(bool, launch);
    QFETCH(QString, hold);
    const CommandLine line = parse_command_line(QStringList{"quorvik"} + args);
    QCOMPARE(line.kind, kind);
    QCOMPARE(line.error.isEmpty(), kind != CommandLine::Kind::invalid);
    if (kind == CommandLine::Kind::doctor) QCOMPARE(line.json, json);
    if (kind != CommandLine::Kind::control) {
      QVERIFY(!line.request);
      return;
    }
    QVERIFY(line.request);
    QCOMPARE(QString::fromLatin1(control::command_word(line.request->command)), command);
    QCOMPARE(QString::fromStdString(line.request->profile), profile);
    QCOMPARE(line.json, json);
    QCOMPARE(line.launch, launch);
    // What is sent is what the instance reads back.
    const std::string wire = control::encode_request(*line.request);
    QVERIFY(wire.ends_with('\n'));
    const control::DecodedRequest back = control::decode_request(wire.substr(0, wire.size() - 1));
    QVERIFY(back.request);
    QCOMPARE(back.request->command, line.request->command);
    QCOMPARE(back.request->profile, line.request->profile);
    QCOMPARE(QString::fromStdString(line.request->hold), hold);
    QCOMPARE(back.request->hold, line.request->hold);
  }

  void the_instance_refuses_malformed_lines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("toggle");
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4);
    QTest::newRow("cut off") << QByteArray("{\"v\":1,\"cmd\":\"st");
    QTest::newRow("array") << QByteArray("[1,2]");
    QTest::newRow("no version") << QByteArray("{\"cmd\":\"status\"}");
    QTest::newRow("version text") << QByteArray("{\"v\":\"1\",\"cmd\":\"status\"}");
    QTest::newRow("newer version") << QByteArray("{\"v\":2,\"cmd\":\"status\"}");
    QTest::newRow("no command") << QByteArray("{\"v\":1}");
    QTest::newRow("unknown command") << QByteArray("{\"v\":1,\"cmd\":\"format_disk\"}");
    QTest::newRow("command not text") << QByteArray("{\"v\":1,\"cmd\":7}");
    QTest::newRow("profile without name") << QByteArray("{\"v\":1,\"cmd\":\"profile\"}");
    QTest::newRow("profile empty") << QByteArray("{\"v\":1,\"cmd\":\"profile\",\"name\":\"\"}");
    QTest::newRow("invalid utf-8") << QByteArray("{\"v\":1,\"cmd\":\"profile\",\"name\":\"\xc3\"}");
  }

  void the_instance_refuses_malformed_lines() {
    QFETCH(QByteArray, line);
    const control::DecodedRequest decoded = control::decode_request(line.toStdString());
    QVERIFY(!decoded.request);
    QVERIFY(!decoded.error.empty());
  }

  void later_versions_may_add_members_and_earlier_releases_send_show() {
    const auto extra = control::decode_request("{\"v\":1,\"cmd\":\"stop\",\"since\":\"later\"}");
    QVERIFY(extra.request);
    QCOMPARE(extra.request->command, control::Command::stop);
    const auto legacy = control::decode_request("show");
    QVERIFY(legacy.request);
    QCOMPARE(legacy.request->command, control::Command::show);
  }

  void replies_carry_the_status_and_the_error() {
    control::Reply ok;
    ok.status = control::StatusSnapshot{"paused", "focus", "Fast Gaming", 1234,        56,
                                        3661,     true,    "user",        std::nullopt};
    const std::string wire = control::encode_reply(ok);
    const std::optional<control::Reply> back =
        control::decode_reply(wire.substr(0, wire.size() - 1));
    QVERIFY(back && back->ok);
    QCOMPARE(*back->status, *ok.status);
    QCOMPARE(control::status_line(*back->status),
             std::string("paused (game window not focused), profile Fast Gaming, keys 1234, "
                         "clicks 56, uptime 1:01:01"));
    QCOMPARE(
        control::status_json(*back->status).dump(),
        std::string("{\"state\":\"paused\",\"pause_reason\":\"focus\",\"profile\":\"Fast Gaming\","
                    "\"profile_source\":\"user\",\"keys\":1234,\"clicks\":56,\"uptime_s\":3661,"
                    "\"input_blocked\":true,\"remaining\":null}"));

    control::Reply refused;
    refused.ok = false;
    refused.error = control::ErrorCode::unknown_profile;
    refused.message = "There is no profile \"X\".";
    const std::string refused_wire = control::encode_reply(refused);
    const auto refused_back =
        control::decode_reply(refused_wire.substr(0, refused_wire.size() - 1));
    QVERIFY(refused_back && !refused_back->ok);
    QCOMPARE(refused_back->error, control::ErrorCode::unknown_profile);
    QCOMPARE(refused_back->message, refused.message);

    QVERIFY(!control::decode_reply("not json"));
    QVERIFY(!control::decode_reply("{\"v\":1}"));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
