#!/bin/sh
echo "Hello from Greeter"
