#!/usr/bin/env bash
# The hidraw path on a real kernel: boots the distribution's kernel in a VM
# whose root is this machine's own (read-only over virtio-9p), with the
# virtual mouse attached to the guest's USB/IP host controller, and runs
# every check of guest_checks.sh in that one boot. The guest writes one line
# per check to a shared results folder; this script prints them and fails
# on any failed or missing check. Where no VM can be started it says why and
# exits 77, which CTest counts as skipped.
# usage: kernel_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }

qemu=$(command -v qemu-system-x86_64 || true)
[ -n "$qemu" ] || skip "no qemu-system-x86_64 (scripts/setup installs qemu-system-x86)"
for tool in busybox cpio; do
  command -v "$tool" >/dev/null || skip "no $tool (scripts/setup installs busybox-static and cpio)"
done
busybox=$(command -v busybox)
file "$busybox" 2>/dev/null | grep -q "statically linked" || ldd "$busybox" 2>&1 | grep -q "not a dynamic" ||
  skip "$busybox is not statically linked (install busybox-static)"

# The newest kernel image whose modules are installed.
kernel= version=
for image in $(ls -1 /boot/vmlinuz-* 2>/dev/null | sort -V -r); do
  v=${image#/boot/vmlinuz-}
  if [ -r "$image" ] && [ -f "/lib/modules/$v/modules.dep" ]; then kernel=$image version=$v; break; fi
done
[ -n "$kernel" ] || skip "no readable /boot/vmlinuz-* with its /lib/modules (scripts/setup installs linux-image-amd64)"
for m in virtio_pci 9pnet_virtio 9p vhci-hcd usbhid; do
  modprobe -S "$version" --show-depends "$m" >/dev/null 2>&1 || skip "kernel $version has no module $m"
done
for tool in usbip udevadm setfacl /lib/systemd/systemd-udevd; do
  command -v "$tool" >/dev/null || skip "no $tool in this root for the guest (scripts/setup installs usbip, udev, acl)"
done

# A plain KVM runs the kernel at full speed; a paravirtual one (kvm_pvm)
# cannot boot it, and without KVM the emulator does (slower).
accel=(-accel tcg,thread=multi)
if [ -w /dev/kvm ] && { [ -d /sys/module/kvm_intel ] || [ -d /sys/module/kvm_amd ]; } && [ ! -d /sys/module/kvm_pvm ]; then
  accel=(-accel kvm -cpu host)
fi

work=$build/tests/kernel/vm
rm -rf "$work"
mkdir -p "$work/initramfs/bin" "$work/initramfs/modules" "$work/results"

# The initramfs: static busybox, the modules that reach the root over
# virtio-9p (in load order), and the first process.
cp "$busybox" "$work/initramfs/bin/busybox"
cp "$src/tests/kernel/initramfs-init" "$work/initramfs/init"
for m in virtio_pci 9pnet_virtio 9p; do
  modprobe -S "$version" --show-depends "$m" | awk '$1 == "insmod" { print $2 }'
done | awk '!seen[$0]++' | while read -r path; do
  cp "$path" "$work/initramfs/modules/"
  basename "$path" >> "$work/initramfs/modules/order"
done
(cd "$work/initramfs" && find . | cpio -o -H newc --quiet) | gzip -1 > "$work/initramfs.gz"

# MORVIK_VM_BENCH=1 also runs the hidraw benchmark in the guest, last.
bench=
[ "${MORVIK_VM_BENCH:-}" = 1 ] && bench=" morvik.bench=1"
# MORVIK_VM_REPLUGS=N replugs N times instead of 70 (while working on the test).
[ -n "${MORVIK_VM_REPLUGS:-}" ] && bench="$bench morvik.replugs=$MORVIK_VM_REPLUGS"
cpus=$(nproc)
[ "$cpus" -gt 2 ] && cpus=2
limit=${MORVIK_VM_TIMEOUT:-900}
start=$(date +%s)
echo "booting $kernel (${accel[*]}, $cpus CPUs)"
set +e
timeout --foreground -k 10 "$limit" "$qemu" "${accel[@]}" -smp "$cpus" -m 1536 \
  -nodefaults -no-user-config -display none -no-reboot \
  -serial "file:$work/console.log" \
  -kernel "$kernel" -initrd "$work/initramfs.gz" \
  -append "console=ttyS0 panic=-1 quiet loglevel=4 morvik.session=$src/tests/kernel/guest_session.sh morvik.src=$src morvik.build=$build morvik.results=$work/results$bench" \
  -fsdev "local,id=root,path=/,security_model=none,readonly=on,multidevs=remap" \
  -device "virtio-9p-pci,fsdev=root,mount_tag=root" \
  -fsdev "local,id=results,path=$work/results,security_model=none" \
  -device "virtio-9p-pci,fsdev=results,mount_tag=results"
status=$?
set -e
echo "VM ran $(( $(date +%s) - start )) s (qemu status $status)"

results=$work/results/checks
if [ ! -s "$results" ]; then
  echo "the guest wrote no results; its console:"
  tail -40 "$work/console.log"
  exit 1
fi
cat "$results"
if grep -q "^not ok" "$results" || ! grep -qx "done" "$results"; then
  [ -f "$work/results/guest.log" ] && { echo "--- guest log (end)"; tail -60 "$work/results/guest.log"; }
  grep -qx "done" "$results" || { echo "--- console (end)"; tail -30 "$work/console.log"; }
  exit 1
fi
[ -f "$work/results/bench.txt" ] && cat "$work/results/bench.txt"
echo "kernel test: all checks passed"
