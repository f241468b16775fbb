// JScript client of zarvo_ua.Declension, late-bound through IDispatch.
// Usage: cscript //nologo declension_test.js TEMPFOLDER
// TEMPFOLDER is an existing empty folder for the dictionary files. Prints
// one ASCII line per check and "PASSED n checks" at the end; exits with 1
// on any failure.

var checks = 0, failures = 0;

// Non-ASCII characters as \uXXXX, so that the verdicts stay ASCII.
function show(value) {
  if (typeof value != "string") return String(value) + " (" + typeof value + ")";
  var out = "";
  for (var i = 0; i < value.length; i++) {
    var c = value.charCodeAt(i);
    out += c < 128 ? value.charAt(i) : "\\u" + ("000" + c.toString(16)).slice(-4);
  }
  return "\"" + out + "\"";
}

function check(name, got, want) {
  checks++;
  if (got === want) {
    WScript.Echo("ok - " + name);
  } else {
    failures++;
    WScript.Echo("FAIL - " + name + ": got " + show(got) + ", want " + show(want));
  }
}

var LAST = "\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u043e";      // Kovalenko
var FIRST = "\u041f\u0435\u0442\u0440\u043e";                               // Petro
var MIDDLE = "\u0406\u0432\u0430\u043d\u043e\u0432\u0438\u0447";            // Ivanovych
var MALE = "\u043c", FEMALE = "\u0436";
var FULL = LAST + " " + FIRST + " " + MIDDLE;
var DATIVE = "\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u0443 \u041f\u0435\u0442\u0440\u0443 " +
             "\u0406\u0432\u0430\u043d\u043e\u0432\u0438\u0447\u0443";
var GENITIVE = "\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u0430 \u041f\u0435\u0442\u0440\u0430 " +
               "\u0406\u0432\u0430\u043d\u043e\u0432\u0438\u0447\u0430";
var GENITIVE_LF = "\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u0430 \u041f\u0435\u0442\u0440\u0430";
var OFFICE = "\u0412\u0456\u0434\u0434\u0456\u043b \u043a\u0430\u0434\u0440\u0456\u0432";  // Viddil kadriv
var OFFICE_SMALL = "\u0432\u0456\u0434\u0434\u0456\u043b \u043a\u0430\u0434\u0440\u0456\u0432";
var DIRECTOR = "\u0414\u0438\u0440\u0435\u043a\u0442\u043e\u0440";
var DIRECTOR_SMALL = "\u0434\u0438\u0440\u0435\u043a\u0442\u043e\u0440";

function run(folder) {
  var o = new ActiveXObject("zarvo_ua.Declension");

  check("GetFIOZarvo case 3", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 3), DATIVE);
  check("GetFIOZarvo case 2", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 2), GENITIVE);
  check("GetFIOZarvo 258 acts as 2", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 258), GENITIVE);
  check("GetFIOZarvo wrong sex declines as male", o.GetFIOZarvo(LAST, FIRST, MIDDLE, FEMALE, 2), GENITIVE);
  check("GetFIOZarvo case 0 gives a text", typeof o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 0), "string");
  check("GetFIOZarvo case 8 gives a text", typeof o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 8), "string");
  check("GetFIOZarvoFS", o.GetFIOZarvoFS(FULL, MALE, 3), DATIVE);
  check("GetFIOZarvoFS empty sex", o.GetFIOZarvoFS(FULL, "", 3), DATIVE);
  check("GetIFZarvo surname first", o.GetIFZarvo(FIRST, LAST, MALE, 2), GENITIVE_LF);
  check("GetIFZarvoFS surname, first name, patronymic",
        o.GetIFZarvoFS(FIRST + " " + LAST + " " + MIDDLE, MALE, 2), GENITIVE);
  check("GetAppointmentZarvo", o.GetAppointmentZarvo(DIRECTOR, 1), DIRECTOR_SMALL);
  check("GetOfficeZarvo", o.GetOfficeZarvo(OFFICE, 1), OFFICE_SMALL);
  // The department after a job title takes the genitive.
  check("GetFullAppointmentZarvo", o.GetFullAppointmentZarvo(DIRECTOR, OFFICE, 1),
        DIRECTOR_SMALL + " \u0432\u0456\u0434\u0434\u0456\u043b\u0443 \u043a\u0430\u0434\u0440\u0456\u0432");
  check("GetSex male", o.GetSex(MIDDLE), 1);
  check("GetSex female", o.GetSex("\u041f\u0435\u0442\u0440\u0456\u0432\u043d\u0430"), 0);
  check("GetSex not found", o.GetSex(FIRST), -1);

  // JScript passes values, not variables: the call works, the results
  // cannot come back.
  var separated = "no";
  o.SeparateFIO(FULL, "", "", "");
  separated = "yes";
  check("SeparateFIO callable", separated, "yes");

  // The rule set: 0 legacy (the default), 1 the 2019 orthography, shared
  // by every object of the process.
  check("Rules is legacy by default", o.Rules, 0);
  o.Rules = 1;
  check("Rules put", o.Rules, 1);
  // Norm tells a man's sex from his first name when there is no patronymic.
  check("norm declines by the first name's sex", o.GetFIOZarvoFS("\u0413\u0440\u0438\u0449\u0435\u043d\u043a\u043e \u041e\u043b\u0435\u0433", "", 2), "\u0413\u0440\u0438\u0449\u0435\u043d\u043a\u0430 \u041e\u043b\u0435\u0433\u0430");
  check("Rules shared by objects", new ActiveXObject("zarvo_ua.Declension").Rules, 1);
  var refused = "no";
  try {
    o.Rules = 2;
  } catch (e) {
    refused = (e.number >>> 0).toString(16);
  }
  check("Rules refuses 2 with E_INVALIDARG", refused, "80070057");
  check("Rules unchanged", o.Rules, 1);
  o.Rules = 0;
  check("Rules back to legacy", o.Rules, 0);
  check("legacy dative after the switch", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 3), DATIVE);

  var name = folder + "\\\u0441\u043b\u043e\u0432\u043d\u0438\u043a \u20ac\u2116.dic";
  o.DictionaryFileName = name;
  check("DictionaryFileName round trip", o.DictionaryFileName, name);
  var fso = new ActiveXObject("Scripting.FileSystemObject");
  check("put does not create the file", fso.FileExists(name), false);
  check("UpdateDictionary creates the missing file", o.UpdateDictionary(), true);
  check("the file exists", fso.FileExists(name), true);
  check("UpdateDictionary reads it", o.UpdateDictionary(), true);
  check("declension with that dictionary", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 3), DATIVE);
  o.DictionaryFileName = folder + "\\no such folder\\zarvo_ua.dic";
  check("UpdateDictionary fails where the file cannot be created", o.UpdateDictionary(), false);

  // A second object shares the name.
  var other = new ActiveXObject("zarvo_ua.Declension");
  check("name shared by objects", other.DictionaryFileName, folder + "\\no such folder\\zarvo_ua.dic");
}

var args = WScript.Arguments;
if (args.length != 1) {
  WScript.Echo("FAIL - usage: declension_test.js TEMPFOLDER");
  WScript.Quit(2);
}
// The host and the architecture it runs in (x86 or AMD64), for the caller
// to see that the script host of the right bitness ran the checks.
WScript.Echo("host: " + WScript.FullName + " " +
             new ActiveXObject("WScript.Shell").Environment("PROCESS")("PROCESSOR_ARCHITECTURE"));
try {
  run(args(0));
} catch (e) {
  checks++;
  failures++;
  WScript.Echo("FAIL - exception " + (e.number >>> 0).toString(16) + ": " + show(e.description));
}
if (failures > 0) {
  WScript.Echo("FAILED " + failures + " of " + checks + " checks");
  WScript.Quit(1);
}
WScript.Echo("PASSED " + checks + " checks");
WScript.Quit(0);
