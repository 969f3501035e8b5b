// The loggers that the MSBuild action has msbuild.exe load. They have no namespace, because its command line names
// them without one.

using System;
using Microsoft.Build.Framework;

/// <summary>Writes each event as a line "|tag|text", which TOxMSBuildStructuredOutputHelper reads.</summary>
public class OxmasterLogger : NullLogger
{
    enum Tag
    {
        Message = 10,
        Warning = 11,
        Error = 12,
        ProjectStarted = 13,
        TargetStarted = 14,
        TaskStarted = 15,
        GroupSucceeded = 16,
        GroupFailed = 17,
    }

    static readonly char[] LineBreaks = { '\r', '\n' };

    public override void Initialize(IEventSource events)
    {
        // xbuild tells only its own logger the verbosity, so its launcher hands that over as the parameter.
        if (!string.IsNullOrEmpty(Parameters))
            Verbosity = (LoggerVerbosity)Enum.Parse(typeof(LoggerVerbosity), Parameters, true);

        events.WarningRaised += (sender, e) =>
            Write(Tag.Warning, Describe("warning", e.Code, e.Message, e.File, e.LineNumber, e.ColumnNumber));
        events.ErrorRaised += (sender, e) =>
            Write(Tag.Error, Describe("error", e.Code, e.Message, e.File, e.LineNumber, e.ColumnNumber));
        events.MessageRaised += (sender, e) => WriteMessage(e);

        events.ProjectStarted += (sender, e) =>
            WriteFrom(LoggerVerbosity.Minimal, Tag.ProjectStarted, "Project " + e.ProjectFile);
        events.ProjectFinished += (sender, e) => EndGroup(LoggerVerbosity.Minimal, e.Succeeded);
        events.TargetStarted += (sender, e) =>
            WriteFrom(LoggerVerbosity.Normal, Tag.TargetStarted, "Target " + e.TargetName);
        events.TargetFinished += (sender, e) => EndGroup(LoggerVerbosity.Normal, e.Succeeded);
        events.TaskStarted += (sender, e) => WriteFrom(LoggerVerbosity.Detailed, Tag.TaskStarted, "Task " + e.TaskName);
        events.TaskFinished += (sender, e) => EndGroup(LoggerVerbosity.Detailed, e.Succeeded);
    }

    void WriteMessage(BuildMessageEventArgs e)
    {
        LoggerVerbosity needed = e.Importance == MessageImportance.High ? LoggerVerbosity.Minimal
            : e.Importance == MessageImportance.Normal ? LoggerVerbosity.Normal
            : LoggerVerbosity.Detailed;
        foreach (string line in Lines(e.Message))
            WriteFrom(needed, Tag.Message, line);
    }

    void EndGroup(LoggerVerbosity needed, bool succeeded)
    {
        WriteFrom(needed, succeeded ? Tag.GroupSucceeded : Tag.GroupFailed, "");
    }

    void WriteFrom(LoggerVerbosity needed, Tag tag, string text)
    {
        if (Verbosity >= needed)
            Write(tag, text);
    }

    // Always one line, so that a warning is counted once and no text is taken for a tag.
    static void Write(Tag tag, string text)
    {
        Console.WriteLine("|{0}|{1}", (int)tag, string.Join(" ", Lines(text)));
    }

    static string[] Lines(string text)
    {
        return (text ?? "").Split(LineBreaks, StringSplitOptions.RemoveEmptyEntries);
    }

    // In the form that compilers use and editors know: "file(line,column): error code: message".
    static string Describe(string kind, string code, string message, string file, int line, int column)
    {
        string place = line > 0 ? string.Format("{0}({1},{2})", file, line, column) : file;
        return (string.IsNullOrEmpty(place) ? "" : place + ": ") + (kind + " " + code).TrimEnd() + ": " + message;
    }
}

/// <summary>Logs nothing.</summary>
public class NullLogger : ILogger
{
    public NullLogger()
    {
        Verbosity = LoggerVerbosity.Normal;
    }

    public LoggerVerbosity Verbosity { get; set; }
    public string Parameters { get; set; }

    public virtual void Initialize(IEventSource events) { }
    public void Shutdown() { }
}
