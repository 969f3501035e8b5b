#!/bin/sh
echo "Nothing to install: this is an example."
