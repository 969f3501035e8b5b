using System.Reflection;

[assembly: AssemblyTitle("Greeter")]
[assembly: AssemblyVersion("0.0.0.0")] // The build stamps the real one.
