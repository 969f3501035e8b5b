using System;
using System.Resources;

static class Greeter
{
    static void Main()
    {
#if TEXTS
        string greeting = new ResourceManager("Greeter.Texts", typeof(Greeter).Assembly).GetString("Greeting");
#else
        string greeting = "Hello";
#endif
        Console.WriteLine("{0} from {1}", greeting, typeof(Greeter).Assembly.GetName().Version);
    }
}
