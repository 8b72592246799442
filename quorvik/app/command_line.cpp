#include "quorvik/app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <array>

namespace quorvik::app {
namespace {

using control::Command;

struct CommandOption {
  const char* name;
  Command command;
};

// The options that each send one command; at most one per run.
constexpr std::array<CommandOption, 10> COMMAND_OPTIONS{{
    {"toggle", Command::toggle},
    {"start", Command::start},
    {"stop", Command::stop},
    {"profile", Command::profile},
    {"show", Command::show},
    {"quit", Command::quit},
    {"status", Command::status},
    {"hold-start", Command::hold_start},
    {"hold-stop", Command::hold_stop},
    {"record", Command::record},
}};

// Qt's own options of a window program (the session manager restarts the
// program with -session, for one). They are left to QApplication and are
// not ours to refuse.
constexpr std::array<const char*, 10> QT_VALUE_OPTIONS{
    {"session", "platform", "platformpluginpath", "platformtheme", "style", "stylesheet", "display",
     "qwindowgeometry", "qwindowtitle", "qwindowicon"}};
constexpr std::array<const char*, 3> QT_FLAG_OPTIONS{{"reverse", "widgetcount", "sync"}};

CommandLine of_kind(CommandLine::Kind kind) {
  CommandLine line;
  line.kind = kind;
  return line;
}

CommandLine invalid(QString why) {
  CommandLine line = of_kind(CommandLine::Kind::invalid);
  line.error = std::move(why);
  return line;
}

}  // namespace

QString usage_text() {
  return QStringLiteral(
      "Usage: quorvik [OPTION]\n"
      "Without an option: open the window, or show the window of the running Quorvik.\n"
      "\n"
      "Control the running Quorvik:\n"
      "  --toggle          start or stop repetition (as the toggle hotkey)\n"
      "  --start           start repetition; nothing happens while it runs\n"
      "  --stop            stop repetition; nothing happens while it is stopped\n"
      "  --profile NAME    load the profile NAME (as the profile menu)\n"
      "  --show            show the window\n"
      "  --quit            save the settings and end the program\n"
      "  --status          print the state, profile, counters and uptime\n"
      "  --hold-start HOLD start a hold as its binding's press does (HOLD: hold or\n"
      "                    right-click-hold); for a press binding of the desktop\n"
      "  --hold-stop HOLD  end it as the binding's release does; for a release binding\n"
      "  --record          start recording keys and clicks into the slots (a run stops\n"
      "                    first); while a recording runs: end it and keep it\n"
      "  --json            with --status or --doctor: print one JSON object\n"
      "  --launch          with --start or --toggle: start Quorvik first when it is not running\n"
      "\n"
      "  --doctor          print what works in this desktop session, why, and what to do\n"
      "                    about what does not (exit code 1 when something does not work)\n"
      "  -h, --help        print this help\n"
      "  --version         print the version\n"
      "\n"
      "Exit codes: 0 done; 1 Quorvik is not running, did not answer or could not do it;\n"
      "2 unknown option or profile, or options that do not go together.\n"
      "\n"
      "Output is in English whatever the language of the window, so that scripts can read it.\n");
}

CommandLine parse_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-toggle" is "--toggle", and Qt's "-session ID" stays one option.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption launch(QStringLiteral("launch"));
  const QCommandLineOption doctor(QStringLiteral("doctor"));
  const QCommandLineOption wait_for_previous(QString::fromLatin1(WAIT_FOR_PREVIOUS_OPTION + 2));
  parser.addOption(wait_for_previous);
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(json);
  parser.addOption(launch);
  parser.addOption(doctor);
  for (const CommandOption& option : COMMAND_OPTIONS) {
    QCommandLineOption o(QString::fromLatin1(option.name));
    if (option.command == Command::profile) o.setValueName(QStringLiteral("NAME"));
    if (option.command == Command::hold_start || option.command == Command::hold_stop) {
      o.setValueName(QStringLiteral("HOLD"));
    }
    parser.addOption(o);
  }
  for (const char* name : QT_VALUE_OPTIONS) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("v")));
  }
  for (const char* name : QT_FLAG_OPTIONS) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
  }

  if (!parser.parse(arguments)) return invalid(parser.errorText());
  if (parser.isSet(help)) return of_kind(CommandLine::Kind::help);
  if (parser.isSet(version)) return of_kind(CommandLine::Kind::version);
  if (!parser.positionalArguments().isEmpty()) {
    return invalid(
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
  }

  CommandLine line;
  QStringList given;
  for (const CommandOption& option : COMMAND_OPTIONS) {
    const QString name = QString::fromLatin1(option.name);
    if (!parser.isSet(name)) continue;
    // A repeated option is one command given twice.
    if (parser.optionNames().count(name) > 1) {
      return invalid(QStringLiteral("Option '--%1' is given more than once.").arg(name));
    }
    given << QStringLiteral("--") + name;
    line.request = control::Request{option.command, {}};
    if (option.command == Command::profile) {
      const QString profile = parser.value(name);
      if (profile.isEmpty()) return invalid(QStringLiteral("Option '--profile' needs a name."));
      line.request->profile = profile.toStdString();
    }
    if (option.command == Command::hold_start || option.command == Command::hold_stop) {
      // "right-click-hold" as the user writes it, "right_click_hold" as sent.
      std::string hold = parser.value(name).toStdString();
      std::replace(hold.begin(), hold.end(), '-', '_');
      if (std::find(control::HOLD_WORDS.begin(), control::HOLD_WORDS.end(), hold) ==
          control::HOLD_WORDS.end()) {
        return invalid(QStringLiteral("Option '--%1' needs hold or right-click-hold.").arg(name));
      }
      line.request->hold = hold;
    }
  }
  if (given.size() > 1) {
    return invalid(QStringLiteral("Give one command at a time, not %1.").arg(given.join(" and ")));
  }
  line.json = parser.isSet(json);
  line.launch = parser.isSet(launch);
  line.wait_for_previous = parser.isSet(wait_for_previous);
  const std::optional<Command> command =
      line.request ? std::optional<Command>(line.request->command) : std::nullopt;
  if (parser.isSet(doctor)) {
    // The doctor looks at this session; it sends nothing.
    if (command || line.launch || line.wait_for_previous) {
      return invalid(QStringLiteral("Option '--doctor' goes with '--json' only."));
    }
    line.kind = CommandLine::Kind::doctor;
    return line;
  }
  if (line.json && command != Command::status) {
    return invalid(QStringLiteral("Option '--json' goes with '--status' or '--doctor' only."));
  }
  if (line.launch && command != Command::start && command != Command::toggle) {
    return invalid(QStringLiteral("Option '--launch' goes with '--start' or '--toggle' only."));
  }
  if (line.wait_for_previous && command) {
    return invalid(QStringLiteral("Option '%1' opens the window and goes with no command.")
                       .arg(QString::fromLatin1(WAIT_FOR_PREVIOUS_OPTION)));
  }
  line.kind = line.request ? CommandLine::Kind::control : CommandLine::Kind::window;
  return line;
}

}  // namespace quorvik::app
