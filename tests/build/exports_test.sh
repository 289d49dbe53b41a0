#!/bin/sh
# What the shared HID library shows, and what morvikctl carries.
#   exports_test.sh LIBKRHIDCOMFUNCTION MORVIKCTL
set -u
lib=$1
ctl=$2
fail=0
exported=$(nm -D --defined-only "$lib" | c++filt)

inside=$(echo "$exported" | grep -E 'HidrawBackend|HidrawRules|HidrawReportReader|SimBackend|SimLink|LoopQueue|KRSim::|KRText::')
if [ -n "$inside" ]; then
  echo "the library exports its insides:"; echo "$inside" | head -20; fail=1
fi
for face in 'KRDeviceRequester::shareDeviceReq' 'KRDeviceBus::shared' 'KRDeviceBackend::create'; do
  echo "$exported" | grep -q "$face" || { echo "the library does not export $face"; fail=1; }
done

copies=$(nm --defined-only "$ctl" | c++filt | grep -E 'KRSim::')
if [ -n "$copies" ]; then
  echo "morvikctl carries the virtual mouse's wire code:"; echo "$copies" | head -20; fail=1
fi

[ $fail -eq 0 ] && echo "exports: the library shows its faces only; morvikctl carries no wire code"
exit $fail
