// Tests of bindings/ZarvoUa.cs under Mono against libzarvo_ua.so: the same
// declarations that a Windows program uses with zarvo_ua.dll.
//   mono zarvo_ua_cs_test.exe DICTIONARY_FILE VERSION
// Prints every failure and "N passed, M failed"; exit code 1 when anything
// failed.
using System;
using System.Collections.Generic;
using ZarvoUa;

static class ZarvoUaTest
{
    static int passed, failed;
    static string dictionaryFile, version;

    static void Equal<T>(T expected, T actual, string what)
    {
        if (!EqualityComparer<T>.Default.Equals(expected, actual))
            throw new Exception(what + ": expected \"" + expected + "\", got \"" + actual + "\"");
    }

    static void Throws(int code, Action action, string what)
    {
        try
        {
            action();
        }
        catch (ZarvoException e)
        {
            Equal(code, e.Code, what + " (code)");
            if (string.IsNullOrEmpty(e.Message)) throw new Exception(what + ": no message");
            return;
        }
        throw new Exception(what + ": no ZarvoException " + code);
    }

    static void Run(string name, Action test)
    {
        try
        {
            test();
            ++passed;
        }
        catch (Exception e)
        {
            ++failed;
            Console.WriteLine("FAILED " + name + ": " + e.Message);
        }
    }

    static void Legacy_FullNameInEveryCase()
    {
        string[] expected = {
            "Коваленко Петро Іванович", "Коваленка Петра Івановича", "Коваленку Петру Івановичу",
            "Коваленка Петра Івановича", "Коваленком Петром Івановичем", "Коваленкові Петрові Івановичеві",
            "Коваленку Петру Івановиче"
        };
        for (int c = 1; c <= 7; ++c)
        {
            Equal(expected[c - 1], ZarvoUa.Legacy.GetFIOZarvo("Коваленко", "Петро", "Іванович", true, c), "case " + c);
            Equal(expected[c - 1], ZarvoUa.Legacy.GetFIOZarvoFS("Коваленко Петро Іванович", true, c), "FS case " + c);
        }
    }

    static void Legacy_SexFoundAndGiven()
    {
        Equal("Коваленко Олені Петрівні", ZarvoUa.Legacy.GetFIOZarvoFSAS("Коваленко Олена Петрівна", 3), "FSAS");
        Equal("Шевченком Тарасом Григоровичем", ZarvoUa.Legacy.GetFIOZarvoAS("Шевченко", "Тарас", "Григорович", 5), "AS");
        Equal(true, ZarvoUa.Legacy.SexOf("Іванович"), "Іванович");
        Equal(false, ZarvoUa.Legacy.SexOf("Петрівна"), "Петрівна");
        Equal(null, ZarvoUa.Legacy.SexOf("Петро"), "Петро");
        Equal(true, ZarvoUa.Legacy.SexOf("Коваленко Петро Іванович"), "full name");
        Equal(GetSexResult.Male, Native.GetSex(Cp1251.Encode("Іванович")), "GetSex male");
        Equal(GetSexResult.Female, Native.GetSex(Cp1251.Encode("Петрівна")), "GetSex female");
        Equal(GetSexResult.Unknown, Native.GetSex(Cp1251.Encode("Петро")), "GetSex not found");
    }

    static void Legacy_TitlesAndDepartments()
    {
        Equal("головному бухгалтеру відділу кадрів",
              ZarvoUa.Legacy.GetFullAppointmentZarvo("головний бухгалтер", "відділ кадрів", 3), "title and office");
        Equal("відділу кадрів", ZarvoUa.Legacy.GetOfficeZarvo("відділ кадрів", 2), "office");
        Equal("начальником відділу", ZarvoUa.Legacy.GetAppointmentZarvo("начальник відділу", 5), "title");
    }

    static void Legacy_RefusedRequestsRaise()
    {
        Throws(ResultCode.EchoCase, () => ZarvoUa.Legacy.GetFIOZarvo("Коваленко", "Петро", "Іванович", true, 0), "case 0");
        Throws(ResultCode.EchoCase, () => ZarvoUa.Legacy.GetFIOZarvoFS("Коваленко Петро Іванович", true, 8), "case 8");
        Throws(ResultCode.EchoSex, () => ZarvoUa.Legacy.GetFIOZarvoAS("Коваленко", "Петро", "Петро", 2), "no sex");
    }

    static void Legacy_SplitThroughTheRecord()
    {
        string[] parts = ZarvoUa.Legacy.GetFIOParts("Коваленко Петро Іванович");
        Equal("Коваленко|Петро|Іванович", string.Join("|", parts), "parts");
        Equal(IntPtr.Size == 8 ? 40 : 24,
              System.Runtime.InteropServices.Marshal.SizeOf(typeof(FIOPartsRecord)), "record size");
    }

    // The raw buffer protocol: -3 and the length needed, nothing written
    // past the capacity; an echo keeps its code.
    static void Legacy_BufferProtocol()
    {
        byte[] name = Cp1251.Encode("Коваленко Петро Іванович");
        int needed = Cp1251.Encode("Коваленку Петру Івановичу").Length - 1;
        byte[] buffer = new byte[64];
        for (int i = 0; i < buffer.Length; ++i) buffer[i] = 0xAA;
        int length = 4;
        Equal(ResultCode.Buffer, Native.GetFIOZarvoFS(name, 1, 3, buffer, ref length), "code");
        Equal(needed, length, "length needed");
        for (int i = 4; i < buffer.Length; ++i) Equal((byte)0xAA, buffer[i], "byte " + i);

        length = needed + 1;
        Equal(ResultCode.Ok, Native.GetFIOZarvoFS(name, 1, 3, buffer, ref length), "exact fit");
        Equal(needed, length, "length");
        Equal((byte)0, buffer[needed], "NUL");

        length = 2;
        Equal(ResultCode.EchoCase, Native.GetFIOZarvoFS(name, 1, 9, buffer, ref length), "echo");
        Equal(name.Length - 1, length, "echo length");
        // bMale: only the low byte counts, 256 is female.
        length = buffer.Length;
        Equal(ResultCode.Ok, Native.GetFIOZarvoFS(Cp1251.Encode("Коваленко Олена Петрівна"), 256, 3, buffer, ref length), "256");
        Equal("Коваленко Олені Петрівні", Cp1251.Decode(buffer, length), "256 is female");
    }

    // A result longer than the first buffer of 256 bytes.
    static void Legacy_LongResultGetsALargerBuffer()
    {
        string surname = "Ковал" + new string('е', 300) + "нко";
        string result = ZarvoUa.Legacy.GetFIOZarvo(surname, "Петро", "Іванович", true, 2);
        if (Cp1251.Encode(result).Length <= 257) throw new Exception("result too short: " + result.Length);
        Equal("Ковал" + new string('е', 300) + "нка Петра Івановича", result, "long genitive");
    }

    static void Legacy_Cp1251Conversion()
    {
        string letters = "АаБбВвГгҐґДдЕеЄєЖжЗзИиІіЇїЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЬьЮюЯя’№«»";
        Equal(letters, Cp1251.Decode(Cp1251.Encode(letters), letters.Length), "round trip");
        Equal("a?b?c", Cp1251.Decode(Cp1251.Encode("a中b\U0001F600c"), 5), "no Windows-1251 form");
        Equal(1, Cp1251.Encode(null).Length, "null is the empty text");
        Equal((byte)0xB2, Cp1251.Encode("І")[0], "І");
        Equal((byte)0xA5, Cp1251.Encode("Ґ")[0], "Ґ");
    }

    static void Legacy_DictionaryFile()
    {
        if (!ZarvoUa.Legacy.SetDictionary(dictionaryFile)) throw new Exception("SetDictionary failed");
        Equal(dictionaryFile, ZarvoUa.Legacy.GetExceptionsFileName(), "file name");
        Equal(DictionaryResult.Loaded, Native.UpdateExceptions(), "UpdateExceptions");
        Equal("Ігоря", ZarvoUa.Legacy.GetIFZarvo("Ігор", "", true, 2), "a word of the file's МягкаяР");
        Native.SetMessageProc(null);
    }

    // The process-wide rule set of the legacy functions.
    static void Legacy_RuleSet()
    {
        Equal((int)Rules.Legacy, Native.GetRules(), "legacy by default");
        Equal("відділові кадрів", ZarvoUa.Legacy.GetOfficeZarvo("відділ кадрів", 6), "legacy locative");
        Equal((int)Rules.Legacy, Native.SetRules((int)Rules.Norm), "previous rule set");
        try
        {
            Equal((int)Rules.Norm, Native.GetRules(), "norm");
            Equal("відділі кадрів", ZarvoUa.Legacy.GetOfficeZarvo("відділ кадрів", 6), "norm locative");
            Equal(SetRulesResult.Refused, Native.SetRules(7), "unknown rule set");
            Equal((int)Rules.Norm, Native.GetRules(), "unchanged by an unknown value");
        }
        finally
        {
            Native.SetRules((int)Rules.Legacy);
        }
    }

    static void Utf8_Names()
    {
        Equal("Коваленку Петру Івановичу", Zarvo.Name("Коваленко Петро Іванович", 3, rules: Rules.Legacy), "legacy");
        Equal("Коваленка Петра Івановича", Zarvo.Name("Коваленко Петро Іванович", 2), "norm");
        Equal("Коваленко Олені Петрівні",
              Zarvo.NameParts("Коваленко", "Олена", "Петрівна", 3, Sex.Female, Rules.Legacy), "parts");
        Equal("Шевченком Тарасом Григоровичем", Zarvo.Name("Шевченко Тарас Григорович", (int)Case.Instrumental,
              Sex.Male, Rules.Legacy), "given sex");
    }

    static void Utf8_TitlesSplitSex()
    {
        Equal("головному бухгалтеру відділу кадрів",
              Zarvo.Title("головний бухгалтер", 3, "відділ кадрів", Rules.Legacy), "title");
        Equal("відділу кадрів", Zarvo.Office("відділ кадрів", 2, Rules.Legacy), "office");
        Equal("Коваленко|Петро|Іванович", string.Join("|", Zarvo.Split("Коваленко Петро Іванович")), "split");
        Equal(Sex.Male, Zarvo.SexOf("Іванович"), "male");
        Equal(Sex.Female, Zarvo.SexOf("Петрівна"), "female");
        Equal(Sex.Auto, Zarvo.SexOf("Петро", Rules.Legacy), "not found from a first name under legacy");
        Equal(Sex.Male, Zarvo.SexOf("Петро"), "a first name under norm");
        Equal(Sex.Auto, Zarvo.SexOf("Коваленко"), "not found");
    }

    static void Utf8_ErrorsAndVersion()
    {
        Throws(ResultCode.EchoCase, () => Zarvo.Name("Коваленко Петро Іванович", 8), "case 8");
        Throws(ResultCode.Encoding, () => Zarvo.Name("Коваленко 中 Іванович", 2), "no Windows-1251 form");
        Throws(ResultCode.Encoding, () => Zarvo.SexOf("中"), "sex of no Windows-1251 form");
        if (Zarvo.ResultMessage(ResultCode.Buffer).Length == 0) throw new Exception("no message for -3");
        Equal(version, Zarvo.Version, "version");
    }

    static void Utf8_DictionaryHandle()
    {
        using (var d = ExceptionDictionary.Open(dictionaryFile))
            Equal("Ігоря", Zarvo.Name("Ігор", 2, Sex.Male, Rules.Legacy, d).Trim(), "with the file");
        try
        {
            ExceptionDictionary.Open(dictionaryFile + ".missing");
            throw new Exception("a missing dictionary opened");
        }
        catch (System.IO.IOException)
        {
        }
    }

    static int Main(string[] args)
    {
        dictionaryFile = args[0];
        version = args[1];
        Run("Legacy_FullNameInEveryCase", Legacy_FullNameInEveryCase);
        Run("Legacy_SexFoundAndGiven", Legacy_SexFoundAndGiven);
        Run("Legacy_TitlesAndDepartments", Legacy_TitlesAndDepartments);
        Run("Legacy_RefusedRequestsRaise", Legacy_RefusedRequestsRaise);
        Run("Legacy_SplitThroughTheRecord", Legacy_SplitThroughTheRecord);
        Run("Legacy_BufferProtocol", Legacy_BufferProtocol);
        Run("Legacy_LongResultGetsALargerBuffer", Legacy_LongResultGetsALargerBuffer);
        Run("Legacy_Cp1251Conversion", Legacy_Cp1251Conversion);
        Run("Legacy_DictionaryFile", Legacy_DictionaryFile);
        Run("Legacy_RuleSet", Legacy_RuleSet);
        Run("Utf8_Names", Utf8_Names);
        Run("Utf8_TitlesSplitSex", Utf8_TitlesSplitSex);
        Run("Utf8_ErrorsAndVersion", Utf8_ErrorsAndVersion);
        Run("Utf8_DictionaryHandle", Utf8_DictionaryHandle);
        Console.WriteLine(passed + " passed, " + failed + " failed");
        return failed == 0 ? 0 : 1;
    }
}
