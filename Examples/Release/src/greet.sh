#!/bin/sh
echo "Hello from Greeter 0.0.0"
