// zarvo_ua for C# (.NET Framework, .NET, Mono): P/Invoke declarations of
// zarvo_ua.dll on Windows and libzarvo_ua.so on Linux, and a small managed
// layer over them.
//
// The library name "zarvo_ua" resolves to zarvo_ua.dll on Windows and to
// libzarvo_ua.so elsewhere. A 32-bit process needs the 32-bit DLL, a 64-bit
// process the 64-bit one (AnyCPU on 64-bit Windows runs as 64-bit).
//
//   ZarvoUa.Zarvo.Name("Шевченко Тарас Григорович", 2)   // "Шевченка Тараса Григоровича"
//   ZarvoUa.Legacy.GetFIOZarvoFS("Коваленко Петро Іванович", true, 3)
//
// Two families of functions:
//   the UTF-8 functions (zarvo_*): every call names its rule set and sex,
//     nothing is process-wide; strings go in as UTF-8 (LPUTF8Str), results
//     come back in byte buffers that Zarvo decodes;
//   the legacy flat functions: NUL-terminated Windows-1251 bytes, the
//     process-wide dictionary and rule set (SetRules). Legacy converts with
//     its own Windows-1251 table, so it needs no code-page provider.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace ZarvoUa
{
    public enum Rules { Legacy = 0, Norm = 1 }

    /// <summary>Auto: found from the name (as a result: not found).</summary>
    public enum Sex { Auto = 0, Male = 1, Female = 2 }

    public enum Case
    {
        Nominative = 1, Genitive = 2, Dative = 3, Accusative = 4,
        Instrumental = 5, Locative = 6, Vocative = 7
    }

    /// <summary>The result codes of the functions with a result buffer.</summary>
    public static class ResultCode
    {
        public const int Ok = 0;
        public const int EchoCase = -1;          // case number outside 1..7; the buffer holds the echo
        public const int EchoSex = -2;           // sex not found; the buffer holds the echo
        public const int Buffer = -3;            // buffer too small (length: the size needed less one)
        public const int FirstNameBuffer = -4;   // GetFIOParts, zarvo_split
        public const int PatronymicBuffer = -5;  // GetFIOParts, zarvo_split
        public const int Failed = -6;            // not completed (memory exhausted)
        public const int Encoding = -7;          // UTF-8 functions: not UTF-8, or no Windows-1251 form
        public const int Argument = -8;          // UTF-8 functions: unknown rule set or sex value
        public const int NotCyrillic = -9;       // zarvo_name, zarvo_name_parts (norm): a word with no Cyrillic letter, given as written
        public const int TooLong = -10;          // UTF-8 functions: a text longer than Limits.TextBytes
        public const int Ambiguous = -11;        // zarvo_nominative: another nominative declines into the text too
        public const int NoNominative = -12;     // zarvo_nominative: none declines into the text; the echo
    }

    /// <summary>The flags of Native.zarvo_nominative.</summary>
    public static class NominativeFlags
    {
        public const int Title = 1;              // the text is a job title, with its department
        public const int Office = 2;             // the text is a department alone
        public const int Alternative = 4;        // ResultCode.Ambiguous gives "likeliest|other"
    }

    /// <summary>The limits of the UTF-8 functions.</summary>
    public static class Limits
    {
        public const int TextBytes = 1048576;    // the longest text, in UTF-8 bytes
        public const int OrderSize = 4;          // zarvo_split_order's order buffer
    }

    /// <summary>Flags of Native.zarvo_name_ex.</summary>
    public static class Flags
    {
        public const int Variants = 1;           // every accepted form, separated by |
    }

    /// <summary>The results of Native.GetSex (numbers of their own, unlike Sex).</summary>
    public static class GetSexResult
    {
        public const int Male = 1;
        public const int Female = 0;
        public const int Unknown = -1;           // not found
    }

    /// <summary>The result of Native.SetRules for a value that is no rule set.</summary>
    public static class SetRulesResult
    {
        public const int Refused = -1;           // nothing changed
    }

    /// <summary>The results of Native.UpdateExceptions and Native.SetDictionary.</summary>
    public static class DictionaryResult
    {
        public const int Loaded = 1;             // the file was read, or was missing and has been created
        public const int NotLoaded = 0;
    }

    /// <summary>
    /// The record of GetFIOParts. IntPtr has the width of the process, so one
    /// declaration gives both layouts: 24 bytes in a 32-bit process, 40 in a
    /// 64-bit one (pointers at 0, 8, 16, capacities at 24, 28, 32).
    /// </summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct FIOPartsRecord
    {
        public IntPtr cLastName;
        public IntPtr cFirstName;
        public IntPtr cMiddleName;
        public int nLastName;    // in: capacity, NUL included; out: length
        public int nFirstName;
        public int nMiddleName;
    }

    /// <summary>
    /// The message callback of SetMessageProc: a NUL-terminated Windows-1251
    /// text, valid during the call. Keep the delegate referenced for as long
    /// as it is registered.
    /// </summary>
    [UnmanagedFunctionPointer(CallingConvention.Winapi)]
    public delegate void MessageProc(IntPtr message);

    /// <summary>The exported functions, as declared in zarvo_ua.h.</summary>
    public static class Native
    {
        public const string Library = "zarvo_ua";
        // Winapi: stdcall in a 32-bit Windows process, the platform's C
        // convention everywhere else, as ZARVO_CALL in zarvo_ua.h.
        private const CallingConvention Call = CallingConvention.Winapi;

        // ---- Legacy flat functions: Windows-1251 texts ----
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetSex(byte[] cMiddleName);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetFIOParts(byte[] cFIO, ref FIOPartsRecord pParts);
        [DllImport(Library, CallingConvention = Call)]
        public static extern void SetStatusProc(IntPtr pProc);
        [DllImport(Library, CallingConvention = Call)]
        public static extern void SetMessageProc(MessageProc pProc);

        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetFIOZarvo(byte[] cLastName, byte[] cFirstName, byte[] cMiddleName,
                                             int bMale, int nZarvo, [Out] byte[] cResult, ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetFIOZarvoAS(byte[] cLastName, byte[] cFirstName, byte[] cMiddleName,
                                               int nZarvo, [Out] byte[] cResult, ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetFIOZarvoFS(byte[] cFIO, int bMale, int nZarvo, [Out] byte[] cResult,
                                               ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetFIOZarvoFSAS(byte[] cFIO, int nZarvo, [Out] byte[] cResult, ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetIFZarvo(byte[] cFirstName, byte[] cLastName, int bMale, int nZarvo,
                                            [Out] byte[] cResult, ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetIFZarvoFS(byte[] cIF, int bMale, int nZarvo, [Out] byte[] cResult,
                                              ref int nLen);

        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetAppointmentZarvo(byte[] cAppointment, int nZarvo, [Out] byte[] cResult,
                                                     ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetOfficeZarvo(byte[] cOffice, int nZarvo, [Out] byte[] cResult, ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetFullAppointmentZarvo(byte[] cAppointment, byte[] cOffice, int nZarvo,
                                                         [Out] byte[] cResult, ref int nLen);

        [DllImport(Library, CallingConvention = Call)]
        public static extern int UpdateExceptions();
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetExceptionsFileName([Out] byte[] cResult, ref int nLen);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int SetDictionary(byte[] cFileName);

        // Rule set of the flat functions and the automation object, process-wide:
        // SetRules returns the previous one (Rules), or SetRulesResult.Refused.
        [DllImport(Library, CallingConvention = Call)]
        public static extern int SetRules(int nRules);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int GetRules();

        // ---- UTF-8 functions ----
        // dictionary: IntPtr.Zero for the built-in one.
        [DllImport(Library, CallingConvention = Call)]
        public static extern IntPtr zarvo_dictionary_open([MarshalAs(UnmanagedType.LPUTF8Str)] string path);
        [DllImport(Library, CallingConvention = Call)]
        public static extern void zarvo_dictionary_close(IntPtr dictionary);

        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_name(IntPtr dictionary, [MarshalAs(UnmanagedType.LPUTF8Str)] string full_name,
                                            int case_number, int sex, int rules, [Out] byte[] result,
                                            ref int length);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_name_parts(IntPtr dictionary,
                                                  [MarshalAs(UnmanagedType.LPUTF8Str)] string surname,
                                                  [MarshalAs(UnmanagedType.LPUTF8Str)] string first_name,
                                                  [MarshalAs(UnmanagedType.LPUTF8Str)] string patronymic,
                                                  int case_number, int sex, int rules, [Out] byte[] result,
                                                  ref int length);
        // office: null or empty for the job title alone.
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_title(IntPtr dictionary, [MarshalAs(UnmanagedType.LPUTF8Str)] string title,
                                             [MarshalAs(UnmanagedType.LPUTF8Str)] string office, int case_number,
                                             int rules, [Out] byte[] result, ref int length);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_office(IntPtr dictionary, [MarshalAs(UnmanagedType.LPUTF8Str)] string office,
                                              int case_number, int rules, [Out] byte[] result, ref int length);
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_split([MarshalAs(UnmanagedType.LPUTF8Str)] string full_name,
                                             [Out] byte[] surname, ref int surname_length,
                                             [Out] byte[] first_name, ref int first_name_length,
                                             [Out] byte[] patronymic, ref int patronymic_length);
        // The nominative of a text in any case (from_case 0: found).
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_nominative(IntPtr dictionary, [MarshalAs(UnmanagedType.LPUTF8Str)] string text,
                                                  int from_case, int sex, int rules, int flags,
                                                  [Out] byte[] result, ref int length);
        // Sex.Male, Sex.Female, Sex.Auto (not found) or ResultCode.Encoding.
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_sex([MarshalAs(UnmanagedType.LPUTF8Str)] string text, int rules);
        // flags: 0 or Flags.Variants (the accepted forms separated by |).
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_name_ex(IntPtr dictionary, [MarshalAs(UnmanagedType.LPUTF8Str)] string full_name,
                                               int case_number, int sex, int rules, int flags,
                                               [Out] byte[] result, ref int length);
        // order: null or Limits.OrderSize bytes, the letters of the parts' order.
        [DllImport(Library, CallingConvention = Call)]
        public static extern int zarvo_split_order(IntPtr dictionary, [MarshalAs(UnmanagedType.LPUTF8Str)] string full_name,
                                                   int rules, [Out] byte[] surname, ref int surname_length,
                                                   [Out] byte[] first_name, ref int first_name_length,
                                                   [Out] byte[] patronymic, ref int patronymic_length,
                                                   [Out] byte[] order);
        // Static UTF-8 texts owned by the library: read them, never free them.
        [DllImport(Library, CallingConvention = Call)]
        public static extern IntPtr zarvo_result_message(int code);
        [DllImport(Library, CallingConvention = Call)]
        public static extern IntPtr zarvo_version();
    }

    /// <summary>A negative result code, with the library's reason.</summary>
    public class ZarvoException : Exception
    {
        public int Code { get; private set; }

        public ZarvoException(int code, string message) : base(message) { Code = code; }
    }

    /// <summary>An exception dictionary read from a file (never written).</summary>
    public sealed class ExceptionDictionary : SafeHandle
    {
        private ExceptionDictionary() : base(IntPtr.Zero, true) { }

        public override bool IsInvalid { get { return handle == IntPtr.Zero; } }

        public static ExceptionDictionary Open(string path)
        {
            IntPtr h = Native.zarvo_dictionary_open(path);
            if (h == IntPtr.Zero) throw new System.IO.IOException("cannot read the dictionary " + path);
            var d = new ExceptionDictionary();
            d.SetHandle(h);
            return d;
        }

        protected override bool ReleaseHandle()
        {
            Native.zarvo_dictionary_close(handle);
            return true;
        }
    }

    /// <summary>The UTF-8 functions with .NET strings. Rules default to norm.</summary>
    public static class Zarvo
    {
        private delegate int Call(byte[] result, ref int length);

        public static string Version { get { return Utf8.FromPointer(Native.zarvo_version()); } }

        public static string ResultMessage(int code) { return Utf8.FromPointer(Native.zarvo_result_message(code)); }

        public static string Name(string fullName, int caseNumber, Sex sex = Sex.Auto, Rules rules = Rules.Norm,
                                  ExceptionDictionary dictionary = null)
        {
            return WithDictionary(dictionary, d => Place((byte[] r, ref int n) =>
                Native.zarvo_name(d, fullName, caseNumber, (int)sex, (int)rules, r, ref n)));
        }

        public static string NameParts(string surname, string firstName, string patronymic, int caseNumber,
                                       Sex sex = Sex.Auto, Rules rules = Rules.Norm,
                                       ExceptionDictionary dictionary = null)
        {
            return WithDictionary(dictionary, d => Place((byte[] r, ref int n) =>
                Native.zarvo_name_parts(d, surname, firstName, patronymic, caseNumber, (int)sex, (int)rules, r,
                                        ref n)));
        }

        public static string Title(string title, int caseNumber, string office = null, Rules rules = Rules.Norm,
                                   ExceptionDictionary dictionary = null)
        {
            return WithDictionary(dictionary, d => Place((byte[] r, ref int n) =>
                Native.zarvo_title(d, title, office, caseNumber, (int)rules, r, ref n)));
        }

        public static string Office(string office, int caseNumber, Rules rules = Rules.Norm,
                                    ExceptionDictionary dictionary = null)
        {
            return WithDictionary(dictionary, d => Place((byte[] r, ref int n) =>
                Native.zarvo_office(d, office, caseNumber, (int)rules, r, ref n)));
        }

        /// <summary>Surname, first name and patronymic, as the declension splits them.</summary>
        public static string[] Split(string fullName)
        {
            // Each part is shorter than the whole text.
            int capacity = Encoding.UTF8.GetByteCount(fullName ?? "") + 1;
            byte[] s = new byte[capacity], f = new byte[capacity], p = new byte[capacity];
            int ns = capacity, nf = capacity, np = capacity;
            int code = Native.zarvo_split(fullName, s, ref ns, f, ref nf, p, ref np);
            if (code != ResultCode.Ok) throw new ZarvoException(code, ResultMessage(code));
            return new[] { Utf8.FromBytes(s, ns), Utf8.FromBytes(f, nf), Utf8.FromBytes(p, np) };
        }

        /// <summary>The sex of a patronymic or a full name; Sex.Auto when not found.</summary>
        public static Sex SexOf(string text, Rules rules = Rules.Norm)
        {
            int code = Native.zarvo_sex(text, (int)rules);
            if (code < 0) throw new ZarvoException(code, ResultMessage(code));
            return (Sex)code;
        }

        private static string WithDictionary(ExceptionDictionary dictionary, Func<IntPtr, string> call)
        {
            if (dictionary == null) return call(IntPtr.Zero);
            bool added = false;
            try
            {
                dictionary.DangerousAddRef(ref added);
                return call(dictionary.DangerousGetHandle());
            }
            finally
            {
                if (added) dictionary.DangerousRelease();
            }
        }

        // A refused request raises ZarvoException with the library's reason.
        private static string Place(Call call)
        {
            byte[] buffer;
            int length;
            int code = ResultBuffer.Fill((byte[] r, ref int n) => call(r, ref n), out buffer, out length);
            if (code != ResultCode.Ok) throw new ZarvoException(code, ResultMessage(code));
            return Utf8.FromBytes(buffer, length);
        }
    }

    /// <summary>
    /// The legacy flat functions with .NET strings, converted to and from
    /// Windows-1251 (characters that it lacks become "?").
    /// </summary>
    public static class Legacy
    {
        private delegate int Call(byte[] result, ref int length);

        public static bool? SexOf(string patronymic)
        {
            int s = Native.GetSex(Cp1251.Encode(patronymic));
            return s == GetSexResult.Unknown ? (bool?)null : s == GetSexResult.Male;
        }

        public static string GetFIOZarvo(string lastName, string firstName, string middleName, bool male,
                                         int caseNumber)
        {
            return Place((byte[] r, ref int n) => Native.GetFIOZarvo(Cp1251.Encode(lastName),
                Cp1251.Encode(firstName), Cp1251.Encode(middleName), male ? 1 : 0, caseNumber, r, ref n));
        }

        public static string GetFIOZarvoAS(string lastName, string firstName, string middleName, int caseNumber)
        {
            return Place((byte[] r, ref int n) => Native.GetFIOZarvoAS(Cp1251.Encode(lastName),
                Cp1251.Encode(firstName), Cp1251.Encode(middleName), caseNumber, r, ref n));
        }

        public static string GetFIOZarvoFS(string fullName, bool male, int caseNumber)
        {
            return Place((byte[] r, ref int n) =>
                Native.GetFIOZarvoFS(Cp1251.Encode(fullName), male ? 1 : 0, caseNumber, r, ref n));
        }

        public static string GetFIOZarvoFSAS(string fullName, int caseNumber)
        {
            return Place((byte[] r, ref int n) =>
                Native.GetFIOZarvoFSAS(Cp1251.Encode(fullName), caseNumber, r, ref n));
        }

        public static string GetIFZarvo(string firstName, string lastName, bool male, int caseNumber)
        {
            return Place((byte[] r, ref int n) => Native.GetIFZarvo(Cp1251.Encode(firstName),
                Cp1251.Encode(lastName), male ? 1 : 0, caseNumber, r, ref n));
        }

        public static string GetFullAppointmentZarvo(string appointment, string office, int caseNumber)
        {
            return Place((byte[] r, ref int n) => Native.GetFullAppointmentZarvo(Cp1251.Encode(appointment),
                Cp1251.Encode(office), caseNumber, r, ref n));
        }

        public static string GetAppointmentZarvo(string appointment, int caseNumber)
        {
            return Place((byte[] r, ref int n) =>
                Native.GetAppointmentZarvo(Cp1251.Encode(appointment), caseNumber, r, ref n));
        }

        public static string GetOfficeZarvo(string office, int caseNumber)
        {
            return Place((byte[] r, ref int n) =>
                Native.GetOfficeZarvo(Cp1251.Encode(office), caseNumber, r, ref n));
        }

        /// <summary>Surname, first name and patronymic (GetFIOParts).</summary>
        public static string[] GetFIOParts(string fullName)
        {
            byte[] text = Cp1251.Encode(fullName);
            int capacity = text.Length;  // each part is shorter than the text; NUL counted
            IntPtr memory = Marshal.AllocHGlobal(3 * capacity);
            try
            {
                var parts = new FIOPartsRecord
                {
                    cLastName = memory, cFirstName = memory + capacity, cMiddleName = memory + 2 * capacity,
                    nLastName = capacity, nFirstName = capacity, nMiddleName = capacity
                };
                int code = Native.GetFIOParts(text, ref parts);
                if (code != ResultCode.Ok) throw new ZarvoException(code, "GetFIOParts returned " + code);
                return new[] {
                    Cp1251.Decode(parts.cLastName, parts.nLastName),
                    Cp1251.Decode(parts.cFirstName, parts.nFirstName),
                    Cp1251.Decode(parts.cMiddleName, parts.nMiddleName)
                };
            }
            finally
            {
                Marshal.FreeHGlobal(memory);
            }
        }

        public static string GetExceptionsFileName()
        {
            return Place((byte[] r, ref int n) => Native.GetExceptionsFileName(r, ref n));
        }

        /// <summary>True when the file was read (or was missing and has been created).</summary>
        public static bool SetDictionary(string fileName)
        {
            return Native.SetDictionary(Cp1251.Encode(fileName)) == DictionaryResult.Loaded;
        }

        // A refused request (-1, -2) raises ZarvoException; its echo is lost
        // here, as a caller of these wrappers has the input already.
        private static string Place(Call call)
        {
            byte[] buffer;
            int length;
            int code = ResultBuffer.Fill((byte[] r, ref int n) => call(r, ref n), out buffer, out length);
            if (code != ResultCode.Ok) throw new ZarvoException(code, LegacyMessage(code));
            return Cp1251.Decode(buffer, length);
        }

        private static string LegacyMessage(int code)
        {
            switch (code)
            {
                case ResultCode.EchoCase: return "case number outside 1..7";
                case ResultCode.EchoSex: return "the sex cannot be found from the patronymic";
                case ResultCode.Failed: return "the request could not be completed";
                default: return "result code " + code;
            }
        }
    }

    /// <summary>Windows-1251, independent of the code pages the runtime has.</summary>
    public static class Cp1251
    {
        // The characters of the bytes 0x80..0xFF (0x98 has none).
        private const string High =
            "\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A\u040C\u040B\u040F" +
            "\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\uFFFD\u2122\u0459\u203A\u045A\u045C\u045B\u045F" +
            "\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7\u0401\u00A9\u0404\u00AB\u00AC\u00AD\u00AE\u0407" +
            "\u00B0\u00B1\u0406\u0456\u0491\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB\u0458\u0405\u0455\u0457" +
            "\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E\u041F" +
            "\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042A\u042B\u042C\u042D\u042E\u042F" +
            "\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043A\u043B\u043C\u043D\u043E\u043F" +
            "\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044A\u044B\u044C\u044D\u044E\u044F";

        /// <summary>NUL-terminated Windows-1251 bytes; null gives the empty text.</summary>
        public static byte[] Encode(string text)
        {
            text = text ?? "";
            var bytes = new byte[text.Length + 1];
            int n = 0;
            for (int i = 0; i < text.Length; ++i)
            {
                char c = text[i];
                if (c < 0x80 && c != 0)
                {
                    bytes[n++] = (byte)c;
                    continue;
                }
                int at = c == '\uFFFD' ? -1 : High.IndexOf(c);
                bytes[n++] = at < 0 ? (byte)'?' : (byte)(0x80 + at);
                if (char.IsHighSurrogate(c) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1])) ++i;
            }
            Array.Resize(ref bytes, n + 1);
            return bytes;
        }

        public static string Decode(byte[] bytes, int length)
        {
            var s = new StringBuilder(length);
            for (int i = 0; i < length && i < bytes.Length; ++i)
                s.Append(bytes[i] < 0x80 ? (char)bytes[i] : High[bytes[i] - 0x80]);
            return s.ToString();
        }

        public static string Decode(IntPtr bytes, int length)
        {
            var copy = new byte[length];
            Marshal.Copy(bytes, copy, 0, length);
            return Decode(copy, length);
        }
    }

    // The buffer protocol of both interfaces: one call with 256 bytes, and a
    // second with the size the library asked for when that was too small.
    internal static class ResultBuffer
    {
        public delegate int Call(byte[] result, ref int length);

        public static int Fill(Call call, out byte[] buffer, out int length)
        {
            buffer = new byte[256];
            length = buffer.Length;
            int code = call(buffer, ref length);
            if (code == ResultCode.Buffer && length >= buffer.Length)
            {
                buffer = new byte[length + 1];
                length = buffer.Length;
                code = call(buffer, ref length);
            }
            return code;
        }
    }

    internal static class Utf8
    {
        public static string FromBytes(byte[] bytes, int length)
        {
            return Encoding.UTF8.GetString(bytes, 0, Math.Min(length, bytes.Length));
        }

        public static string FromPointer(IntPtr text)
        {
            if (text == IntPtr.Zero) return "";
            int n = 0;
            while (Marshal.ReadByte(text, n) != 0) ++n;
            var bytes = new byte[n];
            Marshal.Copy(text, bytes, 0, n);
            return Encoding.UTF8.GetString(bytes);
        }
    }
}
