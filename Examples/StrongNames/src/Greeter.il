.assembly extern mscorlib {}
.assembly Greeter { .ver 1:4:0:0 }

.method static void Main() {
    .entrypoint
    ldstr "Hello from a signed assembly"
    call void [mscorlib]System.Console::WriteLine(string)
    ret
}
